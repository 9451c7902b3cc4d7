package org.velk.attribution;

import com.tarnak.velk.dev.CallLog;

/** Stands in for the attribution SDK in tests: it writes each call down. */
public final class Tracker {
    private Tracker() {}

    public static void init(String key, String appId) { CallLog.record("Tracker.init", key, appId); }
    public static void start() { CallLog.record("Tracker.start"); }
}
