package org.addonapp.glue;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertSame;
import static org.junit.Assert.assertThrows;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;

import android.app.Application;
import android.content.ComponentName;
import android.content.Intent;
import android.content.IntentFilter;
import android.content.pm.PackageInfo;
import android.database.Cursor;
import android.net.Uri;
import android.os.Looper;
import android.provider.OpenableColumns;
import com.orlaquin.unity.MessageBox;
import com.vellumgrove.tamsk.unityplugin.ContentOpener;
import java.io.File;
import java.io.FileNotFoundException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.Robolectric;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.android.controller.ActivityController;
import org.robolectric.annotation.Config;
import org.robolectric.shadows.ShadowToast;

/** The glue as the native side calls it, against Robolectric's framework of API 35. */
@RunWith(RobolectricTestRunner.class)
@Config(sdk = 35)
public class PluginsTest {
    /** The app's activity over an engine that records, so no native library is needed. */
    public static class RecordedActivity extends AppActivity {
        static RecordingEngine engine;

        @Override
        protected Engine createEngine() {
            return engine;
        }
    }

    private Application app;
    private ActivityController<RecordedActivity> controller;
    private File addon;
    private AddonFileProvider provider;

    @Before
    public void setUp() throws Exception {
        app = org.robolectric.RuntimeEnvironment.getApplication();
        RecordedActivity.engine = new RecordingEngine();
        controller = Robolectric.buildActivity(RecordedActivity.class).setup();
        provider = Robolectric.buildContentProvider(AddonFileProvider.class)
                .create(AddonFileProvider.authority(app)).get();
        addon = new File(app.getFilesDir(), "Castle Pack.mcaddon");
        Files.write(addon.toPath(), "PK add-on".getBytes(StandardCharsets.UTF_8));
    }

    @After
    public void tearDown() {
        AppGlue.forgetEngineThread();
        AppGlue.currentActivity = null;
    }

    private void installGame(boolean withViewer) {
        PackageInfo game = new PackageInfo();
        game.packageName = AppGlue.GAME_PACKAGE;
        shadowOf(app.getPackageManager()).installPackage(game);
        if (withViewer) {
            ComponentName importer = new ComponentName(AppGlue.GAME_PACKAGE, "com.mojang.Importer");
            shadowOf(app.getPackageManager()).addActivityIfNotPresent(importer);
            IntentFilter filter = new IntentFilter(Intent.ACTION_VIEW);
            filter.addCategory(Intent.CATEGORY_DEFAULT);
            filter.addDataScheme("content");
            try {
                filter.addDataType("*/*");
            } catch (IntentFilter.MalformedMimeTypeException e) {
                throw new AssertionError(e);
            }
            shadowOf(app.getPackageManager()).addIntentFilterForActivity(importer, filter);
        }
    }

    private Intent nextStarted(AppActivity activity) {
        return shadowOf(activity).getNextStartedActivity();
    }

    @Test
    public void theGameCountsAsInstalledOnlyWhenThePackageManagerKnowsIt() {
        AppActivity activity = controller.get();
        assertFalse(AppGlue.IsAppInstalled(activity, AppGlue.GAME_PACKAGE));
        installGame(false);
        assertTrue(AppGlue.IsAppInstalled(activity, AppGlue.GAME_PACKAGE));
        assertTrue("a null context falls back to the application's",
                AppGlue.IsAppInstalled(null, AppGlue.GAME_PACKAGE));
        assertFalse(AppGlue.IsAppInstalled(activity, "com.example.other"));
    }

    @Test
    public void theStoredAddOnGoesToTheGameAsAContentUriWithAReadGrant() throws Exception {
        installGame(true);
        ContentOpener.OpenContent(controller.get(), addon.getAbsolutePath());

        Intent intent = nextStarted(controller.get());
        assertNotNull(intent);
        assertEquals(Intent.ACTION_VIEW, intent.getAction());
        assertEquals(AppGlue.GAME_PACKAGE, intent.getPackage());
        Uri uri = intent.getData();
        assertEquals("content://org.robolectric.default.addons/addons/Castle%20Pack.mcaddon",
                uri.toString());
        assertEquals(AddonFileProvider.MIME_TYPE, intent.getType());
        assertTrue((intent.getFlags() & Intent.FLAG_GRANT_READ_URI_PERMISSION) != 0);
        assertFalse((intent.getFlags() & Intent.FLAG_GRANT_WRITE_URI_PERMISSION) != 0);
        assertEquals(uri, intent.getClipData().getItemAt(0).getUri());

        // What the game reads through the URI it was granted.
        try (InputStream in = app.getContentResolver().openInputStream(uri)) {
            assertEquals("PK add-on", new String(in.readAllBytes(), StandardCharsets.UTF_8));
        }
        try (Cursor c = app.getContentResolver().query(uri, null, null, null, null)) {
            assertTrue(c.moveToFirst());
            assertEquals("Castle Pack.mcaddon", c.getString(c.getColumnIndex(OpenableColumns.DISPLAY_NAME)));
            assertEquals(9L, c.getLong(c.getColumnIndex(OpenableColumns.SIZE)));
        }
    }

    @Test
    public void withoutAGameActivityThatTakesTheFileAChooserOpensWithTheSameGrant() throws Exception {
        installGame(false);
        ContentOpener.OpenContent(controller.get(), addon.getAbsolutePath());

        Intent chooser = nextStarted(controller.get());
        assertEquals(Intent.ACTION_CHOOSER, chooser.getAction());
        Intent inner = chooser.getParcelableExtra(Intent.EXTRA_INTENT, Intent.class);
        assertEquals(Intent.ACTION_VIEW, inner.getAction());
        assertNull("any app that views the file may take it", inner.getPackage());
        assertTrue((inner.getFlags() & Intent.FLAG_GRANT_READ_URI_PERMISSION) != 0);
        assertTrue(inner.getData().toString().endsWith("/addons/Castle%20Pack.mcaddon"));
    }

    @Test
    public void theProviderServesOnlyStoredAddOnsAndOnlyForReading() throws Exception {
        File settings = new File(app.getFilesDir(), "settings.db");
        Files.write(settings.toPath(), new byte[] {1});
        String authority = AddonFileProvider.authority(app);
        Object[][] refused = {
            {"settings.db", "the settings store"},
            {"settings.db-wal", "SQLite's file beside it"},
            {"app.log", "the log"},
            {"Castle Pack.mcaddon.ab12CD.part", "a partial download"},
            {"missing.mcaddon", "a file that is not there"},
        };
        for (Object[] r : refused) {
            Uri uri = Uri.parse("content://" + authority + "/addons/" + Uri.encode((String) r[0]));
            assertThrows((String) r[1], FileNotFoundException.class,
                    () -> app.getContentResolver().openInputStream(uri));
        }
        Uri nested = Uri.parse("content://" + authority + "/addons/..%2Fshared_prefs%2Fx.xml");
        assertThrows(FileNotFoundException.class, () -> app.getContentResolver().openInputStream(nested));

        Uri stored = AddonFileProvider.uriFor(app, addon);
        for (String mode : new String[] {"w", "rw", "wa", "rwt"}) {
            assertThrows(mode, SecurityException.class, () -> provider.openFile(stored, mode));
        }
        assertThrows("no URI is made for the app's own files", IllegalArgumentException.class,
                () -> AddonFileProvider.uriFor(app, settings));
        assertThrows("nor for a file outside the files directory", IllegalArgumentException.class,
                () -> AddonFileProvider.uriFor(app, new File(app.getCacheDir(), "x.mcaddon")));
    }

    @Test
    public void openingAFileThatIsGoneFailsForTheCallerToTell() {
        installGame(true);
        assertThrows(FileNotFoundException.class, () -> ContentOpener.OpenContent(
                controller.get(), new File(app.getFilesDir(), "gone.mcaddon").getAbsolutePath()));
        assertNull(nextStarted(controller.get()));
    }

    @Test
    public void theNoticeIsAShortToastShownOnTheUiThread() {
        new MessageBox(controller.get()).Show("Sem conexão 📶");
        assertEquals("nothing is shown before the UI thread runs", 0, ShadowToast.shownToastCount());
        shadowOf(Looper.getMainLooper()).idle();
        assertEquals("Sem conexão 📶", ShadowToast.getTextOfLatestToast());
    }

    @Test
    public void afterTheActivityIsRecreatedThePluginsMadeWithTheOldOneStillWork() throws Exception {
        installGame(true);
        RecordedActivity first = controller.get();
        EngineThread engine = AppGlue.runningEngineThread();
        // What the native side reads once and keeps for the life of the process.
        MessageBox box = new MessageBox(AppGlue.currentActivity);
        Object context = AppGlue.currentActivity;
        box.Show("first");
        shadowOf(Looper.getMainLooper()).idle();

        controller.recreate();
        RecordedActivity second = controller.get();
        assertTrue(first != second);
        assertSame(second, AppGlue.currentActivity);
        assertSame("the engine and its scene outlive the activity", engine, AppGlue.runningEngineThread());

        box.Show("second");
        shadowOf(Looper.getMainLooper()).idle();
        assertEquals("second", ShadowToast.getTextOfLatestToast());

        assertSame("the destroyed activity gives way to the live one", second,
                AppGlue.liveContext((android.content.Context) context));
        ContentOpener.OpenContent((android.content.Context) context, addon.getAbsolutePath());
        Intent intent = nextStarted(second);
        assertNotNull("the live activity starts the game", intent);
        assertEquals(AppGlue.GAME_PACKAGE, intent.getPackage());

        RecordedActivity.engine.await("lifecycle " + EngineNatives.LIFECYCLE_STOPPED);
        RecordedActivity.engine.await("lifecycle " + EngineNatives.LIFECYCLE_RESUMED);
        assertEquals("the engine started once", 1,
                RecordedActivity.engine.calls().stream().filter(c -> c.startsWith("start")).count());
    }
}
