// Reads a save of the game with the platform's own object-graph formatter, and no binder: every class below is found
// by the name and library that the stream gives. It checks that every member came through with its type, prints one
// line for each placed item, and writes the record again with the same formatter, changed as a player of another
// build might leave it.
//
//     mono GameRecords.exe SAVE COPY

using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public enum BuildingID {
    NONE = -1, HOME = 0, CUSTARDO = 1, MIMSY = 2, VEXIE = 3, CHRISTMAS = 4, ARCADE = 100, SUPERMARKET = 101,
    DEFAULT_1 = 201, DEFAULT_2 = 202, DEFAULT_3 = 203
}

[Serializable]
public class UserInfo {
    public InventoryData _inventory;
    public GameProgressData _gameProgress;
    public BuildingPersistency _buildingPersistency;
    public GameSettingsData _gameSettings;
}

[Serializable]
public class InventoryData {
    public Dictionary<string, EntrySaveData> ownedItems;
    public Dictionary<string, EntrySaveData> ownedLayouts;
    public Dictionary<string, EntrySaveData> ownedSurfaces;
}

[Serializable]
public class EntrySaveData {
    public string id;
    public bool isNewItem;
}

[Serializable]
public class GameProgressData {
    [Serializable]
    public class DailyRewardStamp {
        public DateTime LastValidateDate;
        public int RewardIndex;

        [OnDeserializing]
        void MarkUnread(StreamingContext context) {
            LastValidateDate = Unread.Date;
            RewardIndex = Unread.Number;
        }
    }

    public int _numGamesCompleted;
    public Dictionary<string, DailyRewardStamp> _dailyRewardsProgress;

    [OnDeserializing]
    void MarkUnread(StreamingContext context) { _numGamesCompleted = Unread.Number; }
}

[Serializable]
public class BuildingPersistency {
    public Dictionary<BuildingID, HousePersistencyData> HousePersistency;
}

[Serializable]
public class HousePersistencyData {
    [Serializable]
    public class PlacedSurfaceData {
        public string WallsMaterialID;
        public string FloorMaterialID;
    }

    public Dictionary<int, HashSet<PlacedItemData>> _itemList;
    public Dictionary<int, PlacedSurfaceData> _surfaceConfigurations;
    public Dictionary<int, Dictionary<string, string>> _characterExtensionDatas;
}

[Serializable]
public class GameSettingsData {
    public string _currentLanguage;
    public bool _soundOn;
}

[Serializable]
public class PlacedItemData {
    public string ItemID;
    public string ItemGUID;
    public string ParentGUID;
    public SerializableVector3 LocalPosition;
    public SerializableVector3 worldPosition;
    public SerializableVector3 LocalScale;
    public SerializableQuaternion LocalRotation;
    public List<ExtensionEntry> Extensions;

    [OnDeserializing]
    void MarkUnread(StreamingContext context) {
        LocalPosition = worldPosition = LocalScale = Unread.Vector;
        LocalRotation.x = float.NaN;
    }
}

/// What a member holds before the formatter sets it, and still holds when the stream lacked it.
public static class Unread {
    public const int Number = int.MinValue;
    public static readonly DateTime Date = DateTime.MaxValue;
    public static readonly SerializableVector3 Vector = new SerializableVector3 { x = float.NaN };

    public static bool Is(object value) {
        if (value is int) return (int)value == Number;
        if (value is DateTime) return (DateTime)value == Date;
        if (value is SerializableVector3) return float.IsNaN(((SerializableVector3)value).x);
        if (value is SerializableQuaternion) return float.IsNaN(((SerializableQuaternion)value).x);
        return false;
    }
}

[Serializable]
public struct SerializableVector3 {
    public float x, y, z;
}

[Serializable]
public struct SerializableQuaternion {
    public float x, y, z, w;
}

[Serializable]
public class ExtensionEntry {
    public string Key;
    public string Json;
}

public static class SaveCheck {
    static readonly List<string> faults = new List<string>();

    public static int Main(string[] arguments) {
        if (arguments.Length != 2) {
            Console.Error.WriteLine("Usage: mono GameRecords.exe SAVE COPY");
            return 2;
        }
        UserInfo user;
        using (var file = File.OpenRead(arguments[0])) user = (UserInfo)new BinaryFormatter().Deserialize(file);
        Check(user, "UserInfo", typeof(UserInfo));
        foreach (string fault in faults) Console.Error.WriteLine(fault);
        if (faults.Count > 0) return 1;

        foreach (string line in Placements(user)) Console.WriteLine(line);
        Change(user);
        using (var file = File.Create(arguments[1])) new BinaryFormatter().Serialize(file, user);
        return 0;
    }

    /// Every member of our classes is there (the formatter leaves what a stream lacks as it was) and of its declared type; so is every key, value and element of the
    /// containers, whose types the stream named inside the names of the generic classes.
    static void Check(object value, string path, Type declared) {
        if (value == null || Unread.Is(value)) {
            faults.Add(path + " is missing");
            return;
        }
        if (!declared.IsInstanceOfType(value)) {
            faults.Add(path + " is a " + value.GetType() + ", not a " + declared);
            return;
        }
        Type type = value.GetType();
        if (type.IsPrimitive || type.IsEnum || value is string || value is DateTime) return;
        if (value is IDictionary) {
            Type[] arguments = type.GetGenericArguments();
            foreach (DictionaryEntry entry in (IDictionary)value) {
                Check(entry.Key, path + " key", arguments[0]);
                // A room's surfaces are null until the player chooses some.
                if (entry.Value != null || !path.EndsWith("_surfaceConfigurations")) {
                    Check(entry.Value, path + "[" + entry.Key + "]", arguments[1]);
                }
            }
            return;
        }
        if (value is IEnumerable) {
            Type element = type.GetGenericArguments()[0];
            int index = 0;
            foreach (object each in (IEnumerable)value) Check(each, path + "[" + index++ + "]", element);
            return;
        }
        if (type.Assembly != typeof(SaveCheck).Assembly) return;
        foreach (FieldInfo field in type.GetFields(BindingFlags.Instance | BindingFlags.Public)) {
            Check(field.GetValue(value), path + "." + field.Name, field.FieldType);
        }
    }

    static IEnumerable<string> Placements(UserInfo user) {
        var lines = new List<string>();
        foreach (var house in user._buildingPersistency.HousePersistency) {
            foreach (var room in house.Value._itemList) {
                foreach (PlacedItemData item in room.Value) {
                    SerializableVector3 at = item.worldPosition;
                    lines.Add(string.Format("{0} {1} {2} {3} in '{4}' at {5} {6} {7}", house.Key, room.Key,
                                            item.ItemID, item.ItemGUID, item.ParentGUID, Bits(at.x), Bits(at.y),
                                            Bits(at.z)));
                }
            }
        }
        lines.Sort(string.CompareOrdinal);
        return lines;
    }

    /// A number as its bits, so that nothing is rounded.
    static string Bits(float number) { return BitConverter.ToInt32(BitConverter.GetBytes(number), 0).ToString("X8"); }

    /// As this formatter writes what a record of ours leaves unset: items without extensions have no list at all,
    /// and a calendar's stamp is in local time.
    static void Change(UserInfo user) {
        foreach (var house in user._buildingPersistency.HousePersistency.Values) {
            foreach (var room in house._itemList.Values) {
                foreach (PlacedItemData item in room) {
                    if (item.Extensions.Count == 0) item.Extensions = null;
                }
            }
        }
        var stamp = new GameProgressData.DailyRewardStamp();
        stamp.LastValidateDate = new DateTime(2026, 3, 10, 0, 0, 0, DateTimeKind.Local);
        stamp.RewardIndex = 4;
        user._gameProgress._dailyRewardsProgress["peer"] = stamp;
    }
}
