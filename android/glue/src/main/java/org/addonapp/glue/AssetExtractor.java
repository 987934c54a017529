package org.addonapp.glue;

import java.io.File;
import java.io.FileNotFoundException;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * The scene and the packaged assets live inside the APK, where the engine's file system cannot
 * read them: at the first start of each app version they are copied out to a folder of their
 * own. The copy goes to a temporary folder that is renamed when complete, so a start that is
 * killed half-way leaves no folder that looks complete.
 */
public final class AssetExtractor {
    /** The packaged assets: android.content.res.AssetManager in the app. */
    public interface Source {
        /** The names in a folder ("" the root); empty for a file. */
        String[] list(String path) throws IOException;

        InputStream open(String path) throws IOException;
    }

    private AssetExtractor() {}

    /**
     * The folder that holds this version's copy of the assets under root (the APK's assets also
     * list the framework's own folders at the top, so the app's assets sit in one folder of
     * their own), extracting them if it is not there yet.
     */
    public static File extract(Source source, String root, File parent, String version)
            throws IOException {
        File done = new File(parent, "assets-" + version);
        if (done.isDirectory()) {
            return done;
        }
        File partial = new File(parent, "assets-" + version + ".partial");
        deleteTree(partial);
        copyFolder(source, root, partial);
        if (!partial.renameTo(done)) {
            throw new IOException("could not rename " + partial + " to " + done);
        }
        // Older versions' copies are of no use any more.
        File[] old = parent.listFiles(
                (dir, name) -> name.startsWith("assets-") && !name.equals(done.getName()));
        if (old != null) {
            for (File f : old) {
                deleteTree(f);
            }
        }
        return done;
    }

    private static void copyFolder(Source source, String path, File into) throws IOException {
        if (!into.isDirectory() && !into.mkdirs()) {
            throw new IOException("could not make " + into);
        }
        for (String name : source.list(path)) {
            String child = path.isEmpty() ? name : path + "/" + name;
            File target = new File(into, name);
            String[] grandChildren = source.list(child);
            if (grandChildren.length > 0) {
                copyFolder(source, child, target);
                continue;
            }
            InputStream in;
            try {
                in = source.open(child);
            } catch (FileNotFoundException e) {
                // Listed but not a file: an empty folder.
                copyFolder(source, child, target);
                continue;
            }
            try (InputStream from = in;
                    OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[64 * 1024];
                for (int n; (n = from.read(buffer)) > 0; ) {
                    out.write(buffer, 0, n);
                }
            }
        }
    }

    static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) {
                deleteTree(child);
            }
        }
        file.delete();
    }
}
