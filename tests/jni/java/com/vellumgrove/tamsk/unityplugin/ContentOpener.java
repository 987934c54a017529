package com.vellumgrove.tamsk.unityplugin;

import jnitest.Stage;
import jnitest.TestContext;

/** Stands in for the content-opener plugin: records each file it is asked to open. */
public final class ContentOpener {
    private ContentOpener() {}

    public static void OpenContent(TestContext context, String path) {
        Stage.MaybeFailFor("ContentOpener.OpenContent");
        Stage.Record("ContentOpener.OpenContent(" + context + ", " + path + ")");
    }
}
