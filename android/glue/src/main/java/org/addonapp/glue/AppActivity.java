package org.addonapp.glue;

import android.app.Activity;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.graphics.Insets;
import android.os.Build;
import android.os.Bundle;
import android.util.Log;
import android.view.MotionEvent;
import android.view.SurfaceHolder;
import android.view.SurfaceView;
import android.view.View;
import android.view.WindowInsets;
import android.window.OnBackInvokedDispatcher;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;

/**
 * The app's one activity: a surface the engine draws on, whose touches, back key, size, insets
 * and lifecycle go to the engine thread. Android may destroy and recreate it at any time; the
 * engine thread and the scene stay, and the new activity becomes AppGlue.currentActivity.
 */
public class AppActivity extends Activity implements SurfaceHolder.Callback {
    /** The APK's assets folder that holds the scene and the packaged add-on. */
    public static final String ASSETS_ROOT = "app";

    private EngineThread engineThread;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        AppGlue.activityCreated(this);
        engineThread = AppGlue.engineThread(this::startEngineThread);

        SurfaceView view = new SurfaceView(this);
        view.getHolder().addCallback(this);
        view.setOnTouchListener(this::onSurfaceTouch);
        view.setOnApplyWindowInsetsListener(this::onInsets);
        drawEdgeToEdge(view);
        setContentView(view);

        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.TIRAMISU) {
            getOnBackInvokedDispatcher().registerOnBackInvokedCallback(
                    OnBackInvokedDispatcher.PRIORITY_DEFAULT, this::sendBack);
        }
    }

    /**
     * From API 35 the window is drawn edge to edge whatever the app asks; below it, asking the
     * same keeps one layout everywhere: the engine keeps its controls out of the insets it is
     * sent (the safe area).
     */
    @SuppressWarnings("deprecation")  // the ways to ask, which API 35 no longer needs
    private void drawEdgeToEdge(View view) {
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.VANILLA_ICE_CREAM) {
            return;
        }
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.R) {
            getWindow().setDecorFitsSystemWindows(false);
        } else {
            view.setSystemUiVisibility(View.SYSTEM_UI_FLAG_LAYOUT_STABLE
                    | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION
                    | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN);
        }
    }

    /** The engine; the app's own build keeps the native one. */
    protected Engine createEngine() {
        return new NativeEngine();
    }

    private EngineThread startEngineThread() {
        final File noBackup = getNoBackupFilesDir();
        final String version = versionOfThisApp();
        final android.content.res.AssetManager assets = getAssets();
        EngineThread thread = new EngineThread(createEngine(), getFilesDir().getAbsolutePath(),
                () -> extractAssets(assets, noBackup, version), AppGlue.SystemLanguage(),
                () -> AppGlue.uiThread().execute(AppActivity::finishCurrent));
        thread.start();
        return thread;
    }

    private static String extractAssets(android.content.res.AssetManager assets, File parent,
            String version) {
        AssetExtractor.Source source = new AssetExtractor.Source() {
            @Override
            public String[] list(String path) throws IOException {
                String[] names = assets.list(path);
                return names == null ? new String[0] : names;
            }

            @Override
            public InputStream open(String path) throws IOException {
                return assets.open(path);
            }
        };
        try {
            return AssetExtractor.extract(source, ASSETS_ROOT, parent, version).getAbsolutePath();
        } catch (IOException e) {
            // The engine then finds no scene and says so; a full disk is the usual cause.
            Log.e(AppGlue.LOG_TAG, "could not extract the assets", e);
            return "";
        }
    }

    @SuppressWarnings("deprecation")  // versionCode, below API 28
    private String versionOfThisApp() {
        try {
            PackageInfo info;
            if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.TIRAMISU) {
                info = getPackageManager().getPackageInfo(getPackageName(),
                        PackageManager.PackageInfoFlags.of(0));
            } else {
                info = getPackageManager().getPackageInfo(getPackageName(), 0);
            }
            return Long.toString(Build.VERSION.SDK_INT >= Build.VERSION_CODES.P
                    ? info.getLongVersionCode() : info.versionCode) + "-" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            return "0";
        }
    }

    private static void finishCurrent() {
        Activity current = AppGlue.currentActivity;
        if (current != null) {
            current.finishAndRemoveTask();
        }
    }

    private boolean onSurfaceTouch(View view, MotionEvent event) {
        int action = event.getActionMasked();
        // The engine follows one pointer: the first finger down.
        // The engine follows one pointer, the first: a second finger's down and up are not sent.
        if (action > EngineNatives.TOUCH_CANCEL) {
            return true;
        }
        final float x = event.getX(0);
        final float y = event.getY(0);
        engineThread.execute(() -> engineThread.engine().touch(action, x, y));
        return true;
    }

    @SuppressWarnings("deprecation")  // the inset getters of API 24 to 29
    private WindowInsets onInsets(View view, WindowInsets insets) {
        final int left;
        final int top;
        final int right;
        final int bottom;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.R) {
            Insets safe = insets.getInsets(
                    WindowInsets.Type.systemBars() | WindowInsets.Type.displayCutout());
            left = safe.left;
            top = safe.top;
            right = safe.right;
            bottom = safe.bottom;
        } else {
            left = insets.getSystemWindowInsetLeft();
            top = insets.getSystemWindowInsetTop();
            right = insets.getSystemWindowInsetRight();
            bottom = insets.getSystemWindowInsetBottom();
        }
        engineThread.execute(() -> engineThread.engine().insets(left, top, right, bottom));
        return insets;
    }

    private void sendBack() {
        engineThread.execute(() -> engineThread.engine().back());
    }

    @Override
    @SuppressWarnings("deprecation")
    public void onBackPressed() {
        // Below API 33 the back key comes here; the scene decides what it closes.
        sendBack();
    }

    @Override
    public void surfaceCreated(SurfaceHolder holder) {}

    @Override
    public void surfaceChanged(SurfaceHolder holder, int format, int width, int height) {
        final Object surface = holder.getSurface();
        engineThread.execute(() -> engineThread.engine().surface(surface, width, height));
    }

    @Override
    public void surfaceDestroyed(SurfaceHolder holder) {
        // The engine must stop drawing before the surface goes, so this waits for it.
        final Object done = new Object();
        final boolean[] finished = {false};
        engineThread.execute(() -> {
            engineThread.engine().surface(null, 0, 0);
            synchronized (done) {
                finished[0] = true;
                done.notifyAll();
            }
        });
        synchronized (done) {
            while (!finished[0]) {
                try {
                    done.wait();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
            }
        }
    }

    @Override
    protected void onResume() {
        super.onResume();
        AppGlue.activityCreated(this);
        engineThread.execute(() -> engineThread.engine().lifecycle(EngineNatives.LIFECYCLE_RESUMED));
        engineThread.setPaused(false);
    }

    @Override
    protected void onPause() {
        engineThread.setPaused(true);
        engineThread.execute(() -> engineThread.engine().lifecycle(EngineNatives.LIFECYCLE_PAUSED));
        super.onPause();
    }

    @Override
    protected void onStop() {
        engineThread.execute(() -> engineThread.engine().lifecycle(EngineNatives.LIFECYCLE_STOPPED));
        super.onStop();
    }

    @Override
    protected void onDestroy() {
        AppGlue.activityDestroyed(this);
        super.onDestroy();
    }
}
