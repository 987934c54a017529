package org.addonapp.glue;

import java.util.HashSet;
import java.util.Set;
import jnitest.Stage;
import jnitest.TestActivity;
import jnitest.TestContext;

/** Stands in for the app's Java glue class, which keeps the current activity. */
public final class AppGlue {
    public static TestActivity currentActivity = new TestActivity("main");

    /** The packages that the stand-in package manager knows. */
    public static final Set<String> installedPackages = new HashSet<>();

    private AppGlue() {}

    /** As the real glue asks the package manager of the context. */
    public static boolean IsAppInstalled(TestContext context, String packageName) {
        Stage.Record("AppGlue.IsAppInstalled(" + context + ", " + packageName + ")");
        Stage.MaybeFailFor("AppGlue.IsAppInstalled");
        if (context == null) {
            throw new NullPointerException("no context");
        }
        synchronized (installedPackages) {
            return installedPackages.contains(packageName);
        }
    }
}
