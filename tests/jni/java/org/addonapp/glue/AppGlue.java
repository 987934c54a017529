package org.addonapp.glue;

import jnitest.TestActivity;

/** Stands in for the app's Java glue class, which keeps the current activity. */
public final class AppGlue {
    public static TestActivity currentActivity = new TestActivity("main");

    private AppGlue() {}
}
