package org.velk.engine;

/**
 * The engine's side of the bridge: it holds the current activity and carries text messages to scene objects.
 * The activity class is named by the system property "velk.activity"; without it there is no activity.
 */
public final class GamePlayer {
    public static Object currentActivity = makeActivity(System.getProperty("velk.activity", ""));

    private GamePlayer() {}

    /** Queues a text message for the method of the first active scene object of that name; any thread. */
    public static native void sendMessage(String object, String method, String text);

    private static Object makeActivity(String className) {
        if (className.isEmpty())
            return null;
        try {
            return Class.forName(className).getConstructor().newInstance();
        } catch (ReflectiveOperationException | RuntimeException e) {
            System.err.println("velk: no activity " + className + ": " + e);
            return null;
        }
    }
}
