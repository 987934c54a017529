package org.addonapp.glue;

import android.app.Activity;
import android.content.Context;
import android.content.pm.PackageManager;
import android.os.Build;
import android.os.Handler;
import android.os.Looper;
import java.util.Locale;
import java.util.concurrent.Executor;

/**
 * What the native side reaches by name through its Java bridge (keep these names, their
 * visibility and signatures: the bridge finds them by reflection among the public members, and
 * the R8 rules keep them): the current activity, and whether an app is installed. It also holds
 * what lives as long as the process: the engine thread and the application context.
 */
public final class AppGlue {
    public static final String LOG_TAG = "addon-app";
    public static final String GAME_PACKAGE = "com.mojang.minecraftpe";

    /**
     * The activity on screen, or the last one made; null before the first and after the last is
     * destroyed. The native side reads it when it first needs a context and keeps what it read
     * for the life of the process, so what it is handed may since have been destroyed: every
     * plugin resolves a live context itself (liveContext).
     */
    public static volatile Activity currentActivity;

    private static volatile Context applicationContext;
    private static EngineThread engineThread;
    private static final Executor UI_THREAD = new Executor() {
        private final Handler handler = new Handler(Looper.getMainLooper());

        @Override
        public void execute(Runnable work) {
            handler.post(work);
        }
    };

    private AppGlue() {}

    /**
     * Asks the package manager. The game is visible to it only because the manifest names the
     * game's package in its queries (Android 11 hides other apps otherwise). A null context falls
     * back to the application's.
     */
    public static boolean IsAppInstalled(Context context, String packageName) {
        Context c = context != null ? context : applicationContext;
        if (c == null) {
            throw new IllegalStateException("no context yet: the activity has not been created");
        }
        if (packageName == null || packageName.isEmpty()) {
            throw new IllegalArgumentException("no package name");
        }
        PackageManager packages = c.getPackageManager();
        try {
            if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.TIRAMISU) {
                packages.getPackageInfo(packageName, PackageManager.PackageInfoFlags.of(0));
            } else {
                packages.getPackageInfo(packageName, 0);
            }
            return true;
        } catch (PackageManager.NameNotFoundException e) {
            return false;
        }
    }

    /** The device's language in the engine's numbering, read when asked. */
    public static int SystemLanguage() {
        return LanguageIds.of(Locale.getDefault());
    }

    /**
     * A context that is still alive: the current activity while it is not finishing, else the
     * given one if it is an activity that is still alive, else the application's. A destroyed
     * activity cannot start activities or show windows.
     */
    public static Context liveContext(Context given) {
        Activity current = currentActivity;
        if (isAlive(current)) {
            return current;
        }
        if (given instanceof Activity && isAlive((Activity) given)) {
            return given;
        }
        Context app = applicationContext;
        if (app == null && given != null) {
            app = given.getApplicationContext();
        }
        if (app == null) {
            throw new IllegalStateException("no context: the app has no activity yet");
        }
        return app;
    }

    static boolean isAlive(Activity activity) {
        return activity != null && !activity.isFinishing() && !activity.isDestroyed();
    }

    /** The UI thread, where the SDKs and the views are called. */
    public static Executor uiThread() {
        return UI_THREAD;
    }

    static void activityCreated(Activity activity) {
        applicationContext = activity.getApplicationContext();
        currentActivity = activity;
    }

    static void activityDestroyed(Activity activity) {
        // A recreated activity is created before the old one is destroyed: keep the new one.
        if (currentActivity == activity) {
            currentActivity = null;
        }
    }

    /** The engine thread, started by the first caller; later callers get the same thread. */
    static synchronized EngineThread engineThread(EngineStarter starter) {
        if (engineThread == null) {
            engineThread = starter.start();
        }
        return engineThread;
    }

    /** The engine thread if it runs, else null. */
    public static synchronized EngineThread runningEngineThread() {
        return engineThread;
    }

    /** Forgets the process's engine thread (after finishing it): for tests that start anew. */
    static synchronized void forgetEngineThread() {
        if (engineThread != null) {
            engineThread.finish();
        }
        engineThread = null;
    }

    interface EngineStarter {
        EngineThread start();
    }
}
