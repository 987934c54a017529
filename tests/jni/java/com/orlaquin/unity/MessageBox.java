package com.orlaquin.unity;

import jnitest.Stage;
import jnitest.TestContext;

/** Stands in for the native notice plugin: records what it is made with and what it shows. */
public class MessageBox {
    private final TestContext context;

    public MessageBox(TestContext context) {
        Stage.MaybeFailFor("MessageBox.<init>");
        this.context = context;
        Stage.Record("new MessageBox(" + context + ")");
    }

    public void Show(String text) {
        Stage.MaybeFailFor("MessageBox.Show");
        Stage.Record("MessageBox.Show(" + text + ") for " + context);
    }
}
