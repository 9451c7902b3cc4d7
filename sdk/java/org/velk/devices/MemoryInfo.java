package org.velk.devices;

/** Memory figures of the running process, in the shape the client reads: totalMem, availMem, lowMemory. */
public final class MemoryInfo {
    public long totalMem;
    public long availMem;
    public boolean lowMemory;
    private static Object activity;

    public static void Init(Object currentActivity) { activity = currentActivity; }

    public static MemoryInfo getMemoryInfo() {
        Runtime runtime = Runtime.getRuntime();
        MemoryInfo info = new MemoryInfo();
        info.totalMem = runtime.maxMemory();
        info.availMem = runtime.maxMemory() - runtime.totalMemory() + runtime.freeMemory();
        info.lowMemory = info.availMem < info.totalMem / 10;
        return info;
    }

    public static boolean initialised() { return activity != null; }
}
