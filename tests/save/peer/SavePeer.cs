// The other side of the save-file interop tests: the .NET binary serializer
// writing and reading a SerializationData with the game's 22 fields.
//
//   mono save_peer.exe write FILE [name=value]...
//   mono save_peer.exe shaped FILE order=m1,m2,... [name=value]...
//   mono save_peer.exe read FILE
//
// Values: numbers as text, bools as true/false, arrays as comma lists, the
// part grid as 72 numbers row by row. "shaped" writes the members listed in
// order=, under the same class name; a name prefixed int:, str: or arr: is an
// extra member the game does not know (an int, a string, an int array).
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SerializationData {
  public int gameStarts = 0;
  public bool[] helicoptersUnlocked = new bool[12] { true, false, false, false, false, false, false, false, false, false, false, false };
  public int[,] helicopterParts = new int[12, 6] {
    {15, 5, 3, 0, 0, 0}, {1, 15, 3, 0, 0, 0}, {7, 8, 3, 0, 0, 0},
    {13, 11, 10, 3, 0, 0}, {8, 8, 2, 3, 0, 0}, {14, 14, 17, 3, 0, 0},
    {12, 12, 17, 12, 3, 0}, {2, 3, 8, 11, 3, 0}, {12, 5, 14, 17, 3, 0},
    {10, 13, 17, 3, 14, 14}, {13, 8, 13, 6, 3, 6}, {8, 7, 13, 17, 3, 3}};
  public int currentLevel = 0;
  public int lastDay1 = 500;
  public int lastDay2 = 500;
  public int language = 0;
  public int soundsOnOff = 0;
  public int musicOnOff = 0;
  public float musicVolume = 80f;
  public float soundsVolume = 80f;
  public int adCounter = 0;
  public int gold = 0;
  public int[] levels = new int[100];
  public bool[] showTips = new bool[18];
  public int currentHelicopter = 0;
  public int statusEEA = 0;
  public bool rateRemind = true;
  public bool rateRemindOn = false;
  public bool facebook = false;
  public bool tutorial = false;
  public bool cookies = false;
}

// Writes chosen members in a chosen order under the name SerializationData.
[Serializable]
public class ShapedRecord : ISerializable {
  public SerializationData data;
  public string[] order;

  public void GetObjectData(SerializationInfo info, StreamingContext context) {
    info.FullTypeName = "SerializationData";
    info.AssemblyName = "OlderRelease, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    foreach (string name in order) {
      if (name.StartsWith("int:")) { info.AddValue(name.Substring(4), 7, typeof(int)); continue; }
      if (name.StartsWith("str:")) { info.AddValue(name.Substring(4), "not ours", typeof(string)); continue; }
      if (name.StartsWith("arr:")) { info.AddValue(name.Substring(4), new int[] { 1, 2, 3 }, typeof(int[])); continue; }
      FieldInfo f = typeof(SerializationData).GetField(name);
      info.AddValue(name, f.GetValue(data), f.FieldType);
    }
  }
}

// Files from any library name resolve to the peer's own class.
class AnyLibrary : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    if (typeName == "SerializationData") return typeof(SerializationData);
    return Type.GetType(typeName + ", " + assemblyName);
  }
}

static class SavePeer {
  static CultureInfo Inv = CultureInfo.InvariantCulture;

  static void Set(SerializationData d, string name, string text) {
    FieldInfo f = typeof(SerializationData).GetField(name);
    if (f == null) throw new ArgumentException("no field " + name);
    string[] items = text.Split(',');
    if (f.FieldType == typeof(int)) f.SetValue(d, int.Parse(text, Inv));
    else if (f.FieldType == typeof(float)) f.SetValue(d, float.Parse(text, Inv));
    else if (f.FieldType == typeof(bool)) f.SetValue(d, bool.Parse(text));
    else if (f.FieldType == typeof(bool[])) f.SetValue(d, Array.ConvertAll(items, bool.Parse));
    else if (f.FieldType == typeof(int[])) f.SetValue(d, Array.ConvertAll(items, s => int.Parse(s, Inv)));
    else if (f.FieldType == typeof(int[,])) {
      var grid = new int[12, 6];
      for (int i = 0; i < 72; i++) grid[i / 6, i % 6] = int.Parse(items[i], Inv);
      f.SetValue(d, grid);
    }
  }

  static string Show(object v) {
    if (v is float) return ((float)v).ToString("R", Inv);
    if (v is bool) return ((bool)v) ? "true" : "false";
    if (v is int) return ((int)v).ToString(Inv);
    var parts = new List<string>();
    foreach (object o in (Array)v) parts.Add(Show(o));
    return string.Join(",", parts);
  }

  static int Main(string[] args) {
    if (args.Length < 2) { Console.Error.WriteLine("usage: write|shaped|read FILE ..."); return 2; }
    var formatter = new BinaryFormatter();
    formatter.Binder = new AnyLibrary();
    if (args[0] == "read") {
      SerializationData d;
      using (var s = File.OpenRead(args[1])) d = (SerializationData)formatter.Deserialize(s);
      foreach (FieldInfo f in typeof(SerializationData).GetFields())
        Console.WriteLine(f.Name + "=" + Show(f.GetValue(d)));
      return 0;
    }
    var data = new SerializationData();
    string[] order = null;
    for (int i = 2; i < args.Length; i++) {
      int eq = args[i].IndexOf('=');
      string name = args[i].Substring(0, eq), value = args[i].Substring(eq + 1);
      if (name == "order") order = value.Split(',');
      else Set(data, name, value);
    }
    object root = data;
    if (args[0] == "shaped") root = new ShapedRecord { data = data, order = order };
    using (var s = File.Create(args[1])) formatter.Serialize(s, root);
    return 0;
  }
}
