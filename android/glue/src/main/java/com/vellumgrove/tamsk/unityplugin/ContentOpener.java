package com.vellumgrove.tamsk.unityplugin;

import android.app.Activity;
import android.content.ClipData;
import android.content.Context;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.net.Uri;
import android.os.Build;
import java.io.File;
import java.io.FileNotFoundException;
import java.io.IOException;
import org.addonapp.glue.AddonFileProvider;
import org.addonapp.glue.AppGlue;

/**
 * Hands the stored add-on to the game. A file path cannot cross apps (Android 7 and later throw
 * FileUriExposedException), so the file goes as a content URI of AddonFileProvider with a read
 * grant for that URI alone. The intent names the game; when no activity of the game takes it (an
 * old version, or the game is gone), a chooser of every app that views the file opens instead, so
 * the tap is never lost.
 *
 * <p>Called on the engine thread with the activity the native side read first, which may have
 * been destroyed since: the activity is started from a live context. Failures (no such file, a
 * file outside the stored add-ons) are thrown, and the caller shows its unknown-error notice.
 */
public final class ContentOpener {
    private ContentOpener() {}

    public static void OpenContent(Context context, String path) throws IOException {
        File file = new File(path);
        if (!file.isFile()) {
            throw new FileNotFoundException("no stored add-on at " + path);
        }
        Context live = AppGlue.liveContext(context);
        Intent intent = IntentFor(live, AddonFileProvider.uriFor(live, file));
        if (!(live instanceof Activity)) {
            intent.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        }
        live.startActivity(intent);
    }

    /** The intent for the game, or the chooser when no activity takes it. */
    static Intent IntentFor(Context context, Uri uri) {
        Intent view = new Intent(Intent.ACTION_VIEW);
        view.setDataAndType(uri, AddonFileProvider.MIME_TYPE);
        view.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        // The grant travels with the clip through a chooser as well.
        view.setClipData(ClipData.newRawUri("", uri));
        Intent forGame = new Intent(view).setPackage(AppGlue.GAME_PACKAGE);
        if (HasTaker(context.getPackageManager(), forGame)) {
            return forGame;
        }
        Intent chooser = Intent.createChooser(view, null);
        chooser.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        return chooser;
    }

    private static boolean HasTaker(PackageManager packages, Intent intent) {
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.TIRAMISU) {
            return !packages.queryIntentActivities(intent, PackageManager.ResolveInfoFlags.of(0))
                    .isEmpty();
        }
        return HasTakerBelow33(packages, intent);
    }

    @SuppressWarnings("deprecation")  // the flags-as-int form, below API 33
    private static boolean HasTakerBelow33(PackageManager packages, Intent intent) {
        return !packages.queryIntentActivities(intent, 0).isEmpty();
    }
}
