package jnitest;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What the stand-in classes received, in order, and the failures a test asks them to raise.
 * Tests drive it through JNI directly, not through the bridge under test.
 */
public final class Stage {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> failures = new HashMap<>();

    private Stage() {}

    public static synchronized void Record(String call) {
        calls.add(call);
    }

    /** The calls recorded since the last Take, one per line; clears them. */
    public static synchronized String Take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** From now on the member named by where (e.g. "MessageBox.<init>") throws with the message; null stops it. */
    public static synchronized void Fail(String where, String message) {
        if (message == null) {
            failures.remove(where);
        } else {
            failures.put(where, message);
        }
    }

    public static synchronized void MaybeFailFor(String where) {
        String message = failures.get(where);
        if (message != null) {
            throw new IllegalStateException(message);
        }
    }

    /** Puts a new activity of that name in the glue class; null leaves it without one. */
    public static synchronized void SetActivity(String name) {
        org.addonapp.glue.AppGlue.currentActivity = name == null ? null : new TestActivity(name);
    }

    /** Makes the glue's package manager know the package (installed not null) or not. */
    public static void SetInstalled(String packageName, String installed) {
        synchronized (org.addonapp.glue.AppGlue.installedPackages) {
            if (installed != null) {
                org.addonapp.glue.AppGlue.installedPackages.add(packageName);
            } else {
                org.addonapp.glue.AppGlue.installedPackages.remove(packageName);
            }
        }
    }

    /**
     * Forgets the calls, failures and installed packages and puts a fresh activity named "main"
     * in the glue class.
     */
    public static synchronized void Reset() {
        calls.clear();
        failures.clear();
        SetActivity("main");
        synchronized (org.addonapp.glue.AppGlue.installedPackages) {
            org.addonapp.glue.AppGlue.installedPackages.clear();
        }
    }
}
