package com.tarnak.velk;

import com.tarnak.velk.dev.CallLog;
import com.tarnak.velk.dev.Replies;
import java.util.HashMap;

/**
 * The development SDK: every request returns at once and, where the client waits for an outcome, answers later
 * from the SDK's thread. A login succeeds without a dialog, the server list holds three servers, a purchase
 * completes and an exit is confirmed.
 */
public final class VelkSDK {
    private static String location = "world";
    private static String lang = "en";
    private static int logins = 0;

    private VelkSDK() {}

    public static void Login() { CallLog.record("Login"); loginSucceeds("player"); }
    public static void SwitchAccount() { CallLog.record("SwitchAccount"); loginSucceeds("switched"); }
    public static void LoginWithUUID() { CallLog.record("LoginWithUUID"); loginSucceeds("guest"); }

    public static void LoginWithPWD(String userName, String password) {
        CallLog.record("LoginWithPWD", userName, password);
        loginSucceeds(userName);
    }

    public static void Register(String userName, String password) {
        CallLog.record("Register", userName, password);
        loginSucceeds(userName);
    }

    public static void BindAccount(String userName, String newUserName, String newPassword) {
        CallLog.record("BindAccount", userName, newUserName, newPassword);
        loginSucceeds(newUserName);
    }

    public static void Logout() { CallLog.record("Logout"); Replies.send("Logout"); }

    public static void GetServerList() {
        CallLog.record("GetServerList");
        String servers = "{\"servers\":[" + server(1, "Dawn", "1") + "," + server(2, "Noon", "0") + ","
            + server(3, "Dusk", "0") + "]}";
        Replies.send("GetServerList", "serverList", servers);
    }

    public static void InitServer(String serverId) {
        CallLog.record("InitServer", serverId);
        Replies.send("InitServer", "serverId", serverId);
    }

    public static String GetOpenUUID() { CallLog.record("GetOpenUUID"); return "dev-device-0001"; }
    public static void OpenURL(String url) { CallLog.record("OpenURL", url); }
    public static boolean HasUserCenter() { CallLog.record("HasUserCenter"); return true; }
    public static boolean ShowUserCenter() { CallLog.record("ShowUserCenter"); return true; }
    public static void SetRemoteMessageEnabled(boolean enabled) { CallLog.record("SetRemoteMessageEnabled", enabled); }
    public static void SetSDKLocation(String value) { CallLog.record("SetSDKLocation", value); location = value; }
    public static String GetSDKLocation() { CallLog.record("GetSDKLocation"); return location; }
    public static String GetSystemLang() { CallLog.record("GetSystemLang"); return "en"; }
    public static void SetSDKLang(String value) { CallLog.record("SetSDKLang", value); lang = value; }
    public static String GetSDKLang() { CallLog.record("GetSDKLang"); return lang; }

    public static void Purchase(String productId, String itemName, int price, int appRate, String partnersOrderId) {
        CallLog.record("Purchase", productId, itemName, price, appRate, partnersOrderId);
        Replies.send("PurchaseComplete", "partnersOrderId", partnersOrderId);
    }

    public static void SMSPay(String itemName, String itemCode, int price) {
        CallLog.record("SMSPay", itemName, itemCode, price);
        Replies.send("SMSPaySuccess", "itemCode", itemCode, "channel", "dev");
    }

    public static void SubmitRoleInfo(String phase, String roleId, String roleName, String roleLevel, long roleCTime,
                                      HashMap<String, String> data) {
        CallLog.record("SubmitRoleInfo", phase, roleId, roleName, roleLevel, roleCTime, data);
    }

    public static boolean HasSimCard() { CallLog.record("HasSimCard"); return false; }
    public static int GetSimCardType() { CallLog.record("GetSimCardType"); return 0; }

    public static void Exit(String title, String message, String txtOk, String txtCancel, boolean useCustomExitUI) {
        CallLog.record("Exit", title, message, txtOk, txtCancel, useCustomExitUI);
        Replies.send("OnApplicationExit");
    }

    private static synchronized void loginSucceeds(String userName) {
        ++logins;
        Replies.send("LoginSuccess", "tksso", "sso-" + logins, "tkperson", "person-" + logins, "userName", userName,
                     "userId", String.valueOf(10000 + logins));
    }

    private static String server(int id, String name, String inited) {
        return "{\"id\":\"" + id + "\",\"productId\":\"velk\",\"regionId\":\"1\",\"runningStatus\":\"1\","
            + "\"onlineStatus\":\"1\",\"activitiesStatus\":\"0\",\"serverName\":\"" + name + "\","
            + "\"serverHost\":\"127.0.0.1\",\"serverPort\":\"" + (7000 + id) + "\",\"serverDate\":\"2026-01-01\","
            + "\"serverStatus\":\"1\",\"serverUrl\":\"\",\"serverSort\":\"" + id + "\",\"initedtime\":\"\","
            + "\"unionServerId\":\"" + id + "\",\"inited\":" + inited + "}";
    }
}
