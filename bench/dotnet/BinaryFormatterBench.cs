// .NET's BinaryFormatter on the graphs of nrbf_bench: the default record (5 vehicles,
// 3 environments) and a 300-entry promotion record. Compiled together with the classes of
// tests/state/nrbf/interop/Interop.cs; prints one "name nanoseconds-per-operation" line
// per case, the best of five timed rounds.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class BinaryFormatterBench {
  static PlayerDataSerializeable DefaultRecord() {
    var r = new PlayerDataSerializeable();
    r.PlayerGold = 500;
    r.PlayerCash = 2000;
    r.CarsList = new List<PlayerCar>();
    int[] unlock = { 0, 5000, 10000, 20000, 40000 };
    for (int i = 0; i < 5; i++) {
      r.CarsList.Add(new PlayerCar {
        ID = i + 1, UnlockPrice = unlock[i], UpgradePrice = 1000 * (i + 1), UpgradeLevel = 0,
        Speed = 100f + 20f * i, Acceleration = 20f + 5f * i, Control = 50f + 5f * i, N2O = 30f + 5f * i,
        isLocked = i > 0, isFullyUpgraded = false });
    }
    r.envioronmentList = new List<PlayerEnvironment> {
      new PlayerEnvironment { ID = 1, UnlockPrice = 0, isLocked = false },
      new PlayerEnvironment { ID = 2, UnlockPrice = 3000, isLocked = true },
      new PlayerEnvironment { ID = 3, UnlockPrice = 6000, isLocked = true } };
    return r;
  }

  static PromoDataSrialized Promotions() {
    var r = new PromoDataSrialized();
    for (int i = 1; i <= 300; i++) {
      r.PromoListList.Add(new PromoDataSerializeableScript {
        Id = i, gameLink = "https://store.example/store/apps/details?id=com.example.game" + i,
        isPromoClicked = i % 3 == 0 });
    }
    return r;
  }

  static double Time(Action operation) {
    for (int i = 0; i < 2000; i++) operation();
    double best = double.MaxValue;
    for (int round = 0; round < 5; round++) {
      int count = 0;
      var watch = Stopwatch.StartNew();
      while (watch.ElapsedMilliseconds < 400) {
        for (int i = 0; i < 100; i++) operation();
        count += 100;
      }
      best = Math.Min(best, watch.Elapsed.TotalMilliseconds * 1e6 / count);
    }
    return best;
  }

  static void Case(string name, object graph) {
    var formatter = new BinaryFormatter();
    var output = new MemoryStream();
    formatter.Serialize(output, graph);
    byte[] bytes = output.ToArray();
    double encode = Time(() => { output.SetLength(0); formatter.Serialize(output, graph); });
    double decode = Time(() => formatter.Deserialize(new MemoryStream(bytes)));
    Console.WriteLine("Encode" + name + " " + encode.ToString("F1"));
    Console.WriteLine("Decode" + name + " " + decode.ToString("F1"));
  }

  public static void Main() {
    Case("DefaultSave", DefaultRecord());
    Case("Promo300", Promotions());
  }
}
