package com.tarnak.velk;

import com.tarnak.velk.dev.CallLog;

/**
 * The development tools class. The package's name, version and meta-data come from the player's system
 * properties, which it takes from package.json; without them the defaults below answer.
 */
public final class VelkTools {
    private static String clipboard = "";

    private VelkTools() {}

    public static String GetPackageName() { return System.getProperty("velk.package.name", "com.velk.sample"); }
    public static String GetPackageVersion() { return System.getProperty("velk.package.version", "1.0"); }
    public static String GetPackagePath() { return System.getProperty("velk.package.path", ""); }
    public static String GetPackageSignature() { return "dev-signature"; }

    public static String GetPackageMetaData(String name) {
        return System.getProperty("velk.meta." + name, "");
    }

    public static String GetPersistentDataPath() { return System.getProperty("velk.data.path", ""); }
    public static String GetInternalDataPath() { return System.getProperty("velk.data.path", ""); }
    public static String GetObbPath() { return ""; }

    public static void SetClipboardData(String data) { CallLog.record("SetClipboardData", data); clipboard = data; }
    public static String GetClipboardData() { return clipboard; }

    public static void AddLocalNotification(int type, String content, long deltaSeconds, long intervalSeconds) {
        CallLog.record("AddLocalNotification", type, content, deltaSeconds, intervalSeconds);
    }

    public static void RemoveLocalNotification(int type) { CallLog.record("RemoveLocalNotification", type); }

    /** The crash reporter of the development SDK only writes its reports down. */
    public static void LogHandledException(String reason, String stack) {
        CallLog.record("LogHandledException", reason, stack);
    }
}
