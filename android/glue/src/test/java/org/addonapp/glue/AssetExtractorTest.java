package org.addonapp.glue;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.TreeMap;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

public class AssetExtractorTest {
    @Rule public TemporaryFolder temp = new TemporaryFolder();

    /** Packaged assets from a map of paths to contents, counting the files opened. */
    static final class MapSource implements AssetExtractor.Source {
        final TreeMap<String, String> files = new TreeMap<>();
        int opened;

        @Override
        public String[] list(String path) {
            String prefix = path.isEmpty() ? "" : path + "/";
            List<String> names = new ArrayList<>();
            for (String f : files.keySet()) {
                if (f.startsWith(prefix)) {
                    String name = f.substring(prefix.length()).split("/")[0];
                    if (!names.contains(name)) {
                        names.add(name);
                    }
                }
            }
            return names.toArray(new String[0]);
        }

        @Override
        public InputStream open(String path) throws IOException {
            String content = files.get(path);
            if (content == null) {
                throw new FileNotFoundException(path);
            }
            ++opened;
            return new ByteArrayInputStream(content.getBytes(StandardCharsets.UTF_8));
        }
    }

    private static String read(File f) throws IOException {
        return new String(Files.readAllBytes(f.toPath()), StandardCharsets.UTF_8);
    }

    @Test
    public void theAppsAssetsAreCopiedOutOnceForEachVersion() throws IOException {
        MapSource source = new MapSource();
        source.files.put("app/scene.json", "{}");
        source.files.put("app/addons/Pack.mcaddon", "zip");
        source.files.put("images/android-logo.png", "framework");
        File parent = temp.getRoot();

        File first = AssetExtractor.extract(source, "app", parent, "7");
        assertEquals("{}", read(new File(first, "scene.json")));
        assertEquals("zip", read(new File(first, "addons/Pack.mcaddon")));
        assertFalse("the framework's folders stay in the APK", new File(first, "images").exists());

        int opened = source.opened;
        assertEquals(first, AssetExtractor.extract(source, "app", parent, "7"));
        assertEquals("a second start copies nothing", opened, source.opened);

        File second = AssetExtractor.extract(source, "app", parent, "8");
        assertArrayEquals("a new version's copy replaces the old", new String[] {"assets-8"}, parent.list());
        assertTrue(new File(second, "scene.json").isFile());
    }

    @Test
    public void aCopyCutShortIsNotTakenForAComplete() throws IOException {
        File parent = temp.getRoot();
        File partial = new File(parent, "assets-7.partial");
        assertTrue(partial.mkdirs());
        Files.write(new File(partial, "stale").toPath(), new byte[] {1});
        MapSource source = new MapSource();
        source.files.put("app/scene.json", "{}");

        File done = AssetExtractor.extract(source, "app", parent, "7");
        assertArrayEquals(new String[] {"scene.json"}, done.list());
        assertFalse(partial.exists());
    }
}
