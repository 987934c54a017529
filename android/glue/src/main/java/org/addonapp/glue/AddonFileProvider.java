package org.addonapp.glue;

import android.content.ContentProvider;
import android.content.ContentValues;
import android.content.Context;
import android.database.Cursor;
import android.database.MatrixCursor;
import android.net.Uri;
import android.os.ParcelFileDescriptor;
import android.provider.OpenableColumns;
import java.io.File;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.util.Locale;

/**
 * Shares the stored add-on with the game, read-only: content://AUTHORITY/addons/NAME is the
 * file NAME directly in the app's files directory (where the add-on is stored). The provider is
 * not exported: only a URI this app grants (FLAG_GRANT_READ_URI_PERMISSION on the open intent)
 * can be read, and only that one. Names that the app keeps for itself there (the settings store,
 * the log, the error reports, partial downloads) are never served, granted or not.
 *
 * <p>The framework has no such provider, and AndroidX's FileProvider is not on Maven Central.
 */
public final class AddonFileProvider extends ContentProvider {
    /** The authority is the application id followed by this; the manifest says the same. */
    public static final String AUTHORITY_SUFFIX = ".addons";
    static final String PATH = "addons";
    public static final String MIME_TYPE = "application/octet-stream";

    public static String authority(Context context) {
        return context.getPackageName() + AUTHORITY_SUFFIX;
    }

    /** The content URI of a stored file; a file that this provider does not serve is an error. */
    public static Uri uriFor(Context context, File file) throws IOException {
        File root = context.getFilesDir().getCanonicalFile();
        File canonical = file.getCanonicalFile();
        if (!root.equals(canonical.getParentFile()) || !isServedName(canonical.getName())) {
            throw new IllegalArgumentException(file + " is not a stored add-on of " + root);
        }
        return new Uri.Builder().scheme("content").authority(authority(context))
                .appendPath(PATH).appendPath(canonical.getName()).build();
    }

    /** The app's own files, mirrored from the native side's list of them. */
    static boolean isServedName(String name) {
        String n = name.toLowerCase(Locale.ROOT);
        if (n.isEmpty() || n.equals(".") || n.equals("..") || n.contains("/")) {
            return false;
        }
        if (n.equals("settings.db") || n.startsWith("settings.db-") || n.equals("app.log")
                || n.equals("error-reports.jsonl") || n.equals("device")) {
            return false;
        }
        return !n.matches(".+\\.[a-z0-9]{6}\\.(part|resume)");
    }

    private File fileOf(Uri uri) throws FileNotFoundException {
        Context context = getContext();
        if (context == null) {
            throw new FileNotFoundException("the provider is not attached");
        }
        java.util.List<String> segments = uri.getPathSegments();
        if (segments.size() != 2 || !segments.get(0).equals(PATH)
                || !isServedName(segments.get(1))) {
            throw new FileNotFoundException("not served: " + uri);
        }
        File file = new File(context.getFilesDir(), segments.get(1));
        if (!file.isFile()) {
            throw new FileNotFoundException("no such add-on: " + uri);
        }
        return file;
    }

    @Override
    public boolean onCreate() {
        return true;
    }

    @Override
    public ParcelFileDescriptor openFile(Uri uri, String mode) throws FileNotFoundException {
        if (!"r".equals(mode)) {
            throw new SecurityException("the stored add-on is read-only, not " + mode);
        }
        return ParcelFileDescriptor.open(fileOf(uri), ParcelFileDescriptor.MODE_READ_ONLY);
    }

    /** The name and size, which apps that import a shared file ask for. */
    @Override
    public Cursor query(Uri uri, String[] projection, String selection, String[] selectionArgs,
            String sortOrder) {
        File file;
        try {
            file = fileOf(uri);
        } catch (FileNotFoundException e) {
            return null;
        }
        String[] columns = projection != null
                ? projection : new String[] {OpenableColumns.DISPLAY_NAME, OpenableColumns.SIZE};
        MatrixCursor cursor = new MatrixCursor(columns, 1);
        Object[] row = new Object[columns.length];
        for (int i = 0; i < columns.length; ++i) {
            if (OpenableColumns.DISPLAY_NAME.equals(columns[i])) {
                row[i] = file.getName();
            } else if (OpenableColumns.SIZE.equals(columns[i])) {
                row[i] = file.length();
            }
        }
        cursor.addRow(row);
        return cursor;
    }

    @Override
    public String getType(Uri uri) {
        return MIME_TYPE;
    }

    @Override
    public Uri insert(Uri uri, ContentValues values) {
        throw new UnsupportedOperationException("read-only");
    }

    @Override
    public int delete(Uri uri, String selection, String[] selectionArgs) {
        throw new UnsupportedOperationException("read-only");
    }

    @Override
    public int update(Uri uri, ContentValues values, String selection, String[] selectionArgs) {
        throw new UnsupportedOperationException("read-only");
    }
}
