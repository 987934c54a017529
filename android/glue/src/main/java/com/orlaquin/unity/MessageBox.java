package com.orlaquin.unity;

import android.content.Context;
import android.widget.Toast;
import org.addonapp.glue.AppGlue;

/**
 * The native notice: a short toast. Made by the native side with the activity of the moment and
 * kept for the life of the process, so the toast is made with a live context each time, on the
 * UI thread (Show is called on the engine thread).
 */
public class MessageBox {
    private final Context context;

    public MessageBox(Context context) {
        if (context == null) {
            throw new IllegalArgumentException("no context");
        }
        this.context = context;
    }

    public void Show(String text) {
        final String shown = text == null ? "" : text;
        AppGlue.uiThread().execute(
                () -> Toast.makeText(AppGlue.liveContext(context), shown, Toast.LENGTH_SHORT).show());
    }
}
