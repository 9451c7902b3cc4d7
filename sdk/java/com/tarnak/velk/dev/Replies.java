package com.tarnak.velk.dev;

import java.lang.reflect.Method;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/** Answers requests later, from the SDK's own thread, as one JSON text to the receiver object "VelkSDK". */
public final class Replies {
    private static final ScheduledExecutorService thread = Executors.newSingleThreadScheduledExecutor(runnable -> {
        Thread t = new Thread(runnable, "dev-sdk");
        t.setDaemon(true);
        return t;
    });
    private static final long DELAY_MS = 20;

    private Replies() {}

    /** Sends {"op": op, name: value, ...}; values are written as JSON strings unless they are numbers. */
    public static void send(String op, Object... members) {
        if (members == null)
            members = new Object[0];
        StringBuilder json = new StringBuilder("{\"op\":").append(quote(op));
        for (int i = 0; i + 1 < members.length; i += 2) {
            json.append(',').append(quote(String.valueOf(members[i]))).append(':');
            Object value = members[i + 1];
            json.append(value instanceof Number ? String.valueOf(value) : quote(String.valueOf(value)));
        }
        String text = json.append('}').toString();
        thread.schedule(() -> deliver(text), DELAY_MS, TimeUnit.MILLISECONDS);
    }

    /** Waits until every reply sent so far has been delivered. */
    public static void settle() throws Exception {
        thread.schedule(() -> {}, DELAY_MS + 1, TimeUnit.MILLISECONDS).get();
    }

    public static String quote(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\')
                out.append('\\').append(c);
            else if (c < 0x20)
                out.append(String.format("\\u%04x", (int) c));
            else
                out.append(c);
        }
        return out.append('"').toString();
    }

    private static void deliver(String text) {
        try {
            Class<?> player = Class.forName("org.velk.engine.GamePlayer");
            Method send = player.getMethod("sendMessage", String.class, String.class, String.class);
            send.invoke(null, "VelkSDK", "OnMessageReceived", text);
        } catch (ReflectiveOperationException | LinkageError e) {
            System.err.println("dev-sdk: cannot deliver " + text + ": " + e);
        }
    }
}
