#!/usr/bin/env bash
# Builds the Java glue against the API 35 framework, runs its tests under Robolectric, and checks
# the app's manifest and resources with aapt. Prints one line per result and a closing
# "N passed, N failed, N skipped" line; exits non-zero on any failure.
#
#   bash android/glue/test.sh [--jni-testlib PATH/libaddon_engine_natives_test.so]
#
# Works offline once ~/.m2 holds the dependencies (Maven runs with -o then); otherwise Maven
# fetches them once. Robolectric itself never downloads: the build tells it where the framework
# jar lies.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
android="$(dirname "$here")"
testlib=""
while [ $# -gt 0 ]; do
    case "$1" in
        --jni-testlib) testlib="$(realpath "$2")"; shift 2 ;;
        *) echo "usage: $0 [--jni-testlib PATH]" >&2; exit 2 ;;
    esac
done

cd "$here"
rm -rf target/surefire-reports
log="$(mktemp)"
mvn -o -B test -Daddon.jni.testlib="$testlib" >"$log" 2>&1
mvn_rc=$?
if [ $mvn_rc -ne 0 ] && grep -q 'in offline mode' "$log"; then
    echo "(fetching the build's dependencies once)"
    mvn -B test -Daddon.jni.testlib="$testlib" >"$log" 2>&1
    mvn_rc=$?
fi

passed=0 failed=0 skipped=0
shopt -s nullglob
reports=(target/surefire-reports/TEST-*.xml)
if [ ${#reports[@]} -eq 0 ]; then
    echo "FAIL  the glue's build (no test ran):"
    grep -E '^\[ERROR\]' "$log" | grep -v UnsupportedAppUsage | head -20
    failed=$((failed + 1))
else
    # One line per test case: PASS, FAIL or SKIP, then class and test name.
    while IFS=$'\t' read -r state name; do
        echo "$state  $name"
        case "$state" in PASS) passed=$((passed + 1)) ;; FAIL) failed=$((failed + 1)) ;; SKIP) skipped=$((skipped + 1)) ;; esac
    done < <(python3 - "${reports[@]}" <<'PY'
import sys, xml.etree.ElementTree as ET
for path in sys.argv[1:]:
    for case in ET.parse(path).getroot().iter("testcase"):
        name = case.get("classname", "").rsplit(".", 1)[-1] + "." + (case.get("name") or "(all)")
        if case.find("failure") is not None or case.find("error") is not None:
            state = "FAIL"
        elif case.find("skipped") is not None:
            state = "SKIP"
        else:
            state = "PASS"
        print(state + "\t" + name)
PY
)
    if [ $mvn_rc -ne 0 ] && [ $failed -eq 0 ]; then
        echo "FAIL  the glue's build:"; grep -E '^\[ERROR\]' "$log" | head -20
        failed=$((failed + 1))
    fi
    [ $failed -gt 0 ] && grep -E '^\[ERROR\] +[A-Za-z]+Test' "$log" | head -20
fi

# The manifest as the Android Gradle plugin merges it (the placeholders filled, the package from
# the namespace), packaged against the framework's resources. Debian's aapt is Android 10's: it
# knows no attribute newer than API 29, so the manifest uses none.
framework=/usr/share/android-framework-res/framework-res.apk
if command -v aapt >/dev/null && [ -f "$framework" ]; then
    work="$(mktemp -d)"
    sed -e 's/\${applicationId}/org.addonapp.app/g' \
        -e "s/\${admobAppId}/$(sed -n 's/^admobAppId=//p' "$android/gradle.properties")/g" \
        -e 's|<manifest xmlns:android="http://schemas.android.com/apk/res/android">|<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="org.addonapp.app">|' \
        "$android/app/src/main/AndroidManifest.xml" >"$work/AndroidManifest.xml"
    if aapt package -f -M "$work/AndroidManifest.xml" -S "$android/app/src/main/res" \
            -I "$framework" -F "$work/check.apk" >"$work/aapt.log" 2>&1 \
        && aapt dump xmltree "$work/check.apk" AndroidManifest.xml | grep -q 'org.addonapp.app.addons'; then
        echo "PASS  AndroidManifest.xml and res/ (aapt against framework-res)"
        passed=$((passed + 1))
    else
        echo "FAIL  AndroidManifest.xml and res/ (aapt against framework-res):"; cat "$work/aapt.log"
        failed=$((failed + 1))
    fi
    rm -rf "$work"
else
    echo "SKIP  AndroidManifest.xml and res/: no aapt or android-framework-res (apt-get install aapt android-framework-res)"
    skipped=$((skipped + 1))
fi
rm -f "$log"

echo "android: $passed passed, $failed failed, $skipped skipped"
[ $failed -eq 0 ]
