package com.tarnak.velk.dev;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** Every call that the development SDK receives, written as "Name(arguments)", so that tests can read them. */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    public static synchronized void record(String name, Object... arguments) {
        StringBuilder line = new StringBuilder(name).append('(');
        for (int i = 0; i < arguments.length; ++i) {
            if (i > 0)
                line.append(", ");
            line.append(render(arguments[i]));
        }
        calls.add(line.append(')').toString());
    }

    /** The calls since the last take, one a line, and forgets them. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    private static String render(Object value) {
        if (value instanceof String)
            return "\"" + value + "\"";
        if (value instanceof Long)
            return value + "L";
        if (value instanceof Map)
            return new TreeMap<Object, Object>((Map<?, ?>) value).toString();
        return String.valueOf(value);
    }
}
