// The game's saved classes as .NET declares them, and a driver that lets the C++ tests
// check our MS-NRBF codec against the real BinaryFormatter.
//
// Build: mcs -out:Mudwhisker.exe Interop.cs   (the file name gives the assembly its name)
//   read FILE           deserialize FILE and print its record as JSON
//   copy IN OUT         deserialize IN and serialize the same graph again to OUT
//   make KIND OUT       build a graph and serialize it; KIND is one of
//                       save9, save9-untyped, promo, promo-untyped, mixed, nested
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class PlayerCar {
  public int ID;
  public int UnlockPrice;
  public int UpgradePrice;
  public int UpgradeLevel;
  public float Speed;
  public float Acceleration;
  public float Control;
  public float N2O;
  public bool isLocked;
  public bool isFullyUpgraded;
}

[Serializable]
public class PlayerEnvironment {
  public int ID;
  public int UnlockPrice;
  public bool isLocked;
}

[Serializable]
public class PlayerDataSerializeable {
  public int PlayerGold = 10000;
  public int PlayerCash = 100000;
  public int Rank = 1;
  public int xpoints = 0;
  public List<PlayerCar> CarsList;
  public List<PlayerEnvironment> envioronmentList;
  public int CurrentSelectedVehicle = 1;
  public int LastUnlockedVehicle = 1;
  public int CurrentMode = 1;
  public int CurrentEnvironment = 1;
  public int SelectedControl = 0;
  public bool isSoundOn = true;
  public bool isPromoClicked = false;
  public bool adspurchased = false;
  public int purchasernum = 0;
  public int currentSelectLevel = 1;
  public bool isRateUSDone = false;
  public int currentSelectLevelsnow = 1;
  public int LastUnlockedLevel = 1;
  public int LastUnlockedSnowMode = 1;
  public float SensivityValue = 1f;
  public float BestTime = 500000f;
  public bool isNotFirstTime = false;
  public bool isHighQuality = false;
  private bool isRemoveAds = false;

  public bool RemoveAds {
    get { return isRemoveAds; }
    set { isRemoveAds = value; }
  }
}

[Serializable]
public class PromoDataSerializeableScript {
  public int Id;
  public string gameLink;
  public bool isPromoClicked;
}

[Serializable]
public class PromoDataSrialized {
  public List<PromoDataSerializeableScript> PromoListList = new List<PromoDataSerializeableScript>();
}

// Every primitive type, every array record, object members, shared references.
[Serializable]
public class MixedGraph {
  public bool flag = true;
  public byte u8 = 200;
  public sbyte s8 = -100;
  public char letter = '\u20AC';
  public decimal money = 12345.678m;
  public double f64 = Math.PI;
  public float f32 = 1.5f;
  public short i16 = -30000;
  public ushort u16 = 60000;
  public int i32 = int.MinValue;
  public uint u32 = uint.MaxValue;
  public long i64 = long.MinValue;
  public ulong u64 = ulong.MaxValue;
  public TimeSpan span = TimeSpan.FromTicks(-1234567);
  public DateTime when = new DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind.Utc);
  public string text = "gr\u00FC\u00DFe \uD83D\uDC15";
  public string sameText;
  public string noText = null;
  public object boxed = 42;
  public object boxedText = "boxed";
  public object nothing = null;
  public PlayerCar car = new PlayerCar { ID = 7, Speed = 0.1f };
  public PlayerCar sameCar;
  public int[] ints = { 1, -2, 3 };
  public char[] chars = "a\u20AC\uD83D\uDC15z".ToCharArray();
  public byte[] bytes = { 0, 255 };
  public double[] doubles = { 0.5, -1e300 };
  public decimal[] decimals = { 1.5m, -0.25m };
  public string[] strings = { "x", null, null, "y", null };
  public object[] objects;
  public PlayerEnvironment[] sparse = new PlayerEnvironment[300];
  public int[,] grid = { { 1, 2, 3 }, { 4, 5, 6 } };
  public string[][] jagged = { new[] { "p" }, null };
  public List<int> numbers = new List<int> { 1, 2, 3 };

  public MixedGraph() {
    sameText = text;
    sameCar = car;
    objects = new object[] { 1, "two", null, 3.0, car, new int[] { 5 }, text };
    sparse[0] = new PlayerEnvironment { ID = 1 };
    sparse[299] = new PlayerEnvironment { ID = 300, isLocked = true };
  }
}

[Serializable]
public struct Point {
  public int x;
  public int y;
}

[Serializable]
public class WithStruct {
  public Point at = new Point { x = 3, y = -4 };
  public string label = "s";
}

public static class Interop {
  public static int Main(string[] args) {
    try {
      switch (args[0]) {
        case "read":
          Console.Write(Json(Load(args[1])));
          return 0;
        case "copy":
          Save(args[2], Load(args[1]), FormatterTypeStyle.TypesAlways);
          return 0;
        case "make":
          Make(args[1], args[2]);
          return 0;
      }
    } catch (Exception e) {
      Console.Error.WriteLine(e);
      return 1;
    }
    Console.Error.WriteLine("unknown command " + args[0]);
    return 2;
  }

  static object Load(string path) {
    using (var stream = File.OpenRead(path)) {
      return new BinaryFormatter().Deserialize(stream);
    }
  }

  static void Save(string path, object graph, FormatterTypeStyle style) {
    var formatter = new BinaryFormatter();
    formatter.TypeFormat = style;
    using (var stream = File.Create(path)) {
      formatter.Serialize(stream, graph);
    }
  }

  static void Make(string kind, string path) {
    var typed = FormatterTypeStyle.TypesAlways;
    var untyped = FormatterTypeStyle.TypesWhenNeeded;
    switch (kind) {
      case "save9": Save(path, NineCars(), typed); break;
      case "save9-untyped": Save(path, NineCars(), untyped); break;
      case "promo": Save(path, Promotions(), typed); break;
      case "promo-untyped": Save(path, Promotions(), untyped); break;
      case "mixed": Save(path, new MixedGraph(), typed); break;
      case "nested": Save(path, new WithStruct(), typed); break;
      default: throw new ArgumentException("unknown kind " + kind);
    }
  }

  static PlayerDataSerializeable NineCars() {
    var data = new PlayerDataSerializeable();
    data.PlayerGold = int.MinValue;
    data.PlayerCash = int.MaxValue;
    data.Rank = 42;
    data.xpoints = -7;
    data.CarsList = new List<PlayerCar>();
    float[] speeds = { 0.1f, 1e-7f, 123.456f, 3.4028235e38f, 1.401298e-45f, 16777216f, 1e15f, 0.333333343f, 2.5f };
    for (int i = 0; i < 9; i++) {
      data.CarsList.Add(new PlayerCar {
        ID = i + 1, UnlockPrice = i * 1000, UpgradePrice = -i, UpgradeLevel = i % 4,
        Speed = speeds[i], Acceleration = i / 3f, Control = -i * 1.25f, N2O = 1e10f * i,
        isLocked = i % 2 == 0, isFullyUpgraded = i % 3 == 0 });
    }
    data.envioronmentList = new List<PlayerEnvironment>();
    for (int i = 0; i < 3; i++) {
      data.envioronmentList.Add(new PlayerEnvironment { ID = i + 1, UnlockPrice = 3000 * i, isLocked = i > 0 });
    }
    data.CurrentSelectedVehicle = 9;
    data.isSoundOn = false;
    data.isPromoClicked = true;
    data.SensivityValue = 0.75f;
    data.BestTime = 61.25f;
    data.isHighQuality = true;
    data.RemoveAds = true;
    return data;
  }

  static PromoDataSrialized Promotions() {
    var promo = new PromoDataSrialized();
    string shared = "https://store.example/store/apps/details?id=com.example.shared";
    string[] links = {
      "https://store.example/store/apps/details?id=com.example.\u00FCn\u00EF \uD83D\uDC15",
      null,
      shared,
      "https://store.example/store/apps/details?id=com.example.other",
      shared,
      new string(shared.ToCharArray()),
    };
    for (int i = 0; i < links.Length; i++) {
      promo.PromoListList.Add(new PromoDataSerializeableScript { Id = i + 1, gameLink = links[i], isPromoClicked = i % 2 == 1 });
    }
    return promo;
  }

  static string Json(object graph) {
    var save = graph as PlayerDataSerializeable;
    if (save != null) {
      return "{\"class\":\"PlayerDataSerializeable\",\"value\":" + Json(save) + "}";
    }
    var promo = graph as PromoDataSrialized;
    if (promo != null) {
      return "{\"class\":\"PromoDataSrialized\",\"value\":" + Json(promo) + "}";
    }
    throw new ArgumentException("not a saved record: " + graph.GetType());
  }

  static string Json(PlayerDataSerializeable d) {
    var cars = new List<string>();
    foreach (var c in d.CarsList) {
      cars.Add("{\"ID\":" + c.ID + ",\"UnlockPrice\":" + c.UnlockPrice + ",\"UpgradePrice\":" + c.UpgradePrice +
               ",\"UpgradeLevel\":" + c.UpgradeLevel + ",\"Speed\":" + F(c.Speed) + ",\"Acceleration\":" + F(c.Acceleration) +
               ",\"Control\":" + F(c.Control) + ",\"N2O\":" + F(c.N2O) + ",\"isLocked\":" + B(c.isLocked) +
               ",\"isFullyUpgraded\":" + B(c.isFullyUpgraded) + "}");
    }
    var environments = new List<string>();
    foreach (var e in d.envioronmentList) {
      environments.Add("{\"ID\":" + e.ID + ",\"UnlockPrice\":" + e.UnlockPrice + ",\"isLocked\":" + B(e.isLocked) + "}");
    }
    return "{\"PlayerGold\":" + d.PlayerGold + ",\"PlayerCash\":" + d.PlayerCash + ",\"Rank\":" + d.Rank +
           ",\"xpoints\":" + d.xpoints + ",\"CarsList\":[" + string.Join(",", cars) + "],\"envioronmentList\":[" +
           string.Join(",", environments) + "],\"CurrentSelectedVehicle\":" + d.CurrentSelectedVehicle +
           ",\"LastUnlockedVehicle\":" + d.LastUnlockedVehicle + ",\"CurrentMode\":" + d.CurrentMode +
           ",\"CurrentEnvironment\":" + d.CurrentEnvironment + ",\"SelectedControl\":" + d.SelectedControl +
           ",\"isSoundOn\":" + B(d.isSoundOn) + ",\"isPromoClicked\":" + B(d.isPromoClicked) +
           ",\"adspurchased\":" + B(d.adspurchased) + ",\"purchasernum\":" + d.purchasernum +
           ",\"currentSelectLevel\":" + d.currentSelectLevel + ",\"isRateUSDone\":" + B(d.isRateUSDone) +
           ",\"currentSelectLevelsnow\":" + d.currentSelectLevelsnow + ",\"LastUnlockedLevel\":" + d.LastUnlockedLevel +
           ",\"LastUnlockedSnowMode\":" + d.LastUnlockedSnowMode + ",\"SensivityValue\":" + F(d.SensivityValue) +
           ",\"BestTime\":" + F(d.BestTime) + ",\"isNotFirstTime\":" + B(d.isNotFirstTime) +
           ",\"isHighQuality\":" + B(d.isHighQuality) + ",\"isRemoveAds\":" + B(d.RemoveAds) + "}";
  }

  static string Json(PromoDataSrialized p) {
    var entries = new List<string>();
    foreach (var e in p.PromoListList) {
      entries.Add("{\"Id\":" + e.Id + ",\"gameLink\":" + S(e.gameLink) + ",\"isPromoClicked\":" + B(e.isPromoClicked) + "}");
    }
    return "{\"PromoListList\":[" + string.Join(",", entries) + "]}";
  }

  static string B(bool b) { return b ? "true" : "false"; }

  static string F(float f) {
    if (float.IsNaN(f)) return "\"NaN\"";
    if (float.IsPositiveInfinity(f)) return "\"Infinity\"";
    if (float.IsNegativeInfinity(f)) return "\"-Infinity\"";
    return f.ToString("R", CultureInfo.InvariantCulture);
  }

  static string S(string s) {
    if (s == null) return "null";
    var sb = new StringBuilder("\"");
    foreach (char ch in s) {
      if (ch == '"') sb.Append("\\\"");
      else if (ch == '\\') sb.Append("\\\\");
      else if (ch < 0x20 || ch > 0x7E) sb.AppendFormat("\\u{0:X4}", (int)ch);
      else sb.Append(ch);
    }
    return sb.Append('"').ToString();
  }
}
