# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's association of the work files with their programs, as the registry of the
# wine prefix in WINEPREFIX holds it. Sourced by installer.sh.
#
#   installer_hive                  HKLM or HKCU: where the installer wrote its uninstall key
#   check_associations_made HIVE    each extension opens its program, in HIVE and through
#                                   Windows' merged view (assoc, ftype), nowhere else
#   check_double_click PROGRAM WINDOWGEOMETRY.exe FOLDER
#                                   a work file opened through its association (as by a
#                                   double click in Explorer) shows, pixel for pixel, the
#                                   canvas of PROGRAM.exe FILE, which is not the empty one
#                                   (needs an X server)
#   take_extension HIVE EXT PROGID  another program takes EXT, as its installer would
#   check_associations_gone HIVE EXT PROGID
#                                   the uninstaller took out what the installer wrote, and
#                                   left EXT to PROGID, which took it since

# The extension, the ProgID, the Russian name Windows shows for the type.
association_rows=(
    "areaplot|calculusplots.areaplot.1|Работа «Площадь под параболой»"
    "crossplot|calculusplots.crossplot.1|Работа «Площадь между параболой и прямой»"
)
installed_bin='C:\Program Files\calculusplots\bin'

# The value NAME (empty: the default) of KEY; fails when the key or the value is missing.
registry_value() {
    local key=$1 name=$2 answer
    local which=(/ve)
    [ -z "$name" ] || which=(/v "$name")
    answer=$(wine reg query "$key" "${which[@]}" 2>/dev/null | tr -d '\r') || return 1
    grep -q '    REG_' <<<"$answer" || return 1
    sed -n 's/^    .*    REG_[A-Z_]*    \{0,1\}//p' <<<"$answer" | head -n 1
}

registry_key_exists() {
    wine reg query "$1" >/dev/null 2>&1
}

installer_hive() {
    if registry_key_exists 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\calculusplots'; then
        echo HKLM
    else
        echo HKCU
    fi
}

# The default value of KEY through reg export, which keeps every character (reg query
# writes into a pipe in the console's code page): the first section of the file is KEY's.
registry_default_exported() {
    local file=$WINEPREFIX/drive_c/association.reg
    wine reg export "$1" 'C:\association.reg' /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
        awk '/^\[/ { sections++ } sections == 1 && /^@="/ { sub(/^@="/, ""); sub(/"$/, ""); print; exit }'
    rm -f "$file"
}

check_associations_made() {
    local hive=$1 other=HKLM row extension progid description value failed=0
    [ "$hive" = HKLM ] && other=HKCU
    for row in "${association_rows[@]}"; do
        IFS='|' read -r extension progid description <<<"$row"
        local classes=$hive\\Software\\Classes
        local command="\"$installed_bin\\$extension.exe\" \"%1\""
        value=$(registry_value "$classes\\.$extension" "") || value="(none)"
        [ "$value" = "$progid" ] || { echo ".$extension names \"$value\" in $hive, not $progid"; failed=1; }
        value=$(registry_value "$classes\\.$extension" "Content Type") || value="(none)"
        [ "$value" = "application/x-$extension" ] ||
            { echo ".$extension has the content type \"$value\""; failed=1; }
        registry_value "$classes\\.$extension\\OpenWithProgids" "$progid" >/dev/null ||
            { echo ".$extension does not list $progid among the ProgIDs that open it"; failed=1; }
        value=$(registry_default_exported "$classes\\$progid") || value="(none)"
        [ "$value" = "$description" ] || { echo "$progid is called \"$value\", not «$description»"; failed=1; }
        value=$(registry_value "$classes\\$progid\\DefaultIcon" "") || value="(none)"
        [ "$value" = "$installed_bin\\$extension.exe,0" ] || { echo "$progid's icon is \"$value\""; failed=1; }
        value=$(registry_value "$classes\\$progid\\shell\\open\\command" "") || value="(none)"
        [ "$value" = "$command" ] || { echo "$progid opens with \"$value\", not $command"; failed=1; }
        # Windows' merged view of the classes, as Explorer reads it.
        value=$(wine cmd /c assoc ".$extension" 2>/dev/null | tr -d '\r') || true
        [ "$value" = ".$extension=$progid" ] || { echo "assoc .$extension says \"$value\""; failed=1; }
        value=$(wine cmd /c ftype "$progid" 2>/dev/null | tr -d '\r') || true
        [ "$value" = "$progid=$command" ] || { echo "ftype $progid says \"$value\""; failed=1; }
        # Nothing in the other hive, where the installer's own keys are not either.
        if registry_key_exists "$other\\Software\\Classes\\.$extension" ||
            registry_key_exists "$other\\Software\\Classes\\$progid"; then
            echo ".$extension or $progid is in $other too, where the installer writes nothing"
            failed=1
        fi
    done
    [ "$failed" -eq 0 ] && echo "associated .areaplot and .crossplot with their programs in $hive (the installer's own hive)"
    return "$failed"
}

# The process id of the Windows program whose command line (as ps shows it, unquoted) ends in
# TEXT, once one runs (up to 10 seconds).
windows_process() {
    local pid
    for _ in $(seq 100); do
        # The text through the environment: awk -v would read its backslashes as escapes.
        pid=$(ps -ww -eo pid=,args= | text=$1 awk '{ t = ENVIRON["text"] }
            length($0) >= length(t) && substr($0, length($0) - length(t) + 1) == t { print $1; exit }')
        [ -n "$pid" ] && { echo "$pid"; return 0; }
        sleep 0.1
    done
    return 1
}

# The canvas of the visible window of process PID, into SHOT, at the client offset that the
# layout line "Picture1.area X Y W H" gives.
windows_canvas() {
    local pid=$1 area=$2 shot=$3 window='' left top
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || return 1
    sleep 1
    read -r left top < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')
    read -r _ x y w h <<<"$area"
    import -window root -crop "${w}x$h+$((left + x))+$((top + y))" +repage "$shot"
}

windows_end() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
}

check_double_click() {
    local program=$1 geometry=$2 folder=$3 exe="$installed_bin\\$1.exe"
    local file="$folder/Урок 1.$program" windows_file area pid shot
    # Two graphs, the second shaded and in the boxes.
    local first='"a": "-0.5", "b": "1", "c": "3", "x0": "-4", "xn": "0.1"'
    local last='"a": "1", "b": "0", "c": "-4", "x0": "-2", "xn": "2"'
    if [ "$program" = crossplot ]; then
        first='"a": "-0.5", "b": "1", "c": "3", "k": "0", "m": "1"'
        last='"a": "1", "b": "0", "c": "-4", "k": "1", "m": "0"'
    fi
    printf '{\n    "format": "%s",\n    "version": 1,\n    "boxes": {%s},\n    "graphs": [\n        {%s, "shaded": false},\n        {%s, "shaded": true}\n    ]\n}\n' \
        "$program" "$last" "$first" "$last" >"$file"
    windows_file=$(winepath -w "$file" 2>/dev/null)
    area=$(wine "$geometry" "$program" 2>/dev/null | tr -d '\r' | awk '$1 == "Picture1.area"')
    # wine runs a program in its own process; start hands the file to Windows' shell, which
    # starts the program of the file's association, found here by the file's unique path.
    for shot in with without opened; do
        case $shot in
        with) wine "$exe" "$windows_file" >/dev/null 2>&1 & pid=$! ;;
        without) wine "$exe" >/dev/null 2>&1 & pid=$! ;;
        opened)
            wine start /unix "$file" >/dev/null 2>&1 &
            pid=$(windows_process "$windows_file") ||
                { echo "$program: nothing started for \"$windows_file\" through its association"; return 1; }
            ;;
        esac
        windows_canvas "$pid" "$area" "$folder/$program-$shot.png" ||
            { echo "$program: no window for \"$shot\""; windows_end "$pid"; return 1; }
        windows_end "$pid"
    done
    local differ
    differ=$(compare -metric AE "$folder/$program-with.png" "$folder/$program-without.png" null: 2>&1 || true)
    [ "$differ" != 0 ] || { echo "$program: $program.exe FILE drew nothing of the file"; return 1; }
    differ=$(compare -metric AE "$folder/$program-opened.png" "$folder/$program-with.png" null: 2>&1 || true)
    [ "$differ" = 0 ] ||
        { echo "$program: the file opened through its association shows another canvas ($differ pixels differ)"; return 1; }
    echo "$program: \"Урок 1.$program\" opened through its association, drawn as by $program.exe FILE"
}

take_extension() {
    wine reg add "$1\\Software\\Classes\\.$2" /ve /d "$3" /f >/dev/null 2>&1
}

check_associations_gone() {
    local hive=$1 taken=$2 taker=$3 row extension progid description value failed=0
    local classes=$hive\\Software\\Classes
    for row in "${association_rows[@]}"; do
        IFS='|' read -r extension progid description <<<"$row"
        ! registry_key_exists "$classes\\$progid" || { echo "the uninstaller left $progid"; failed=1; }
        if [ "$extension" = "$taken" ]; then
            value=$(registry_value "$classes\\.$extension" "") || value="(none)"
            [ "$value" = "$taker" ] ||
                { echo "the uninstaller took .$extension from $taker, which had taken it: \"$value\""; failed=1; }
            ! registry_value "$classes\\.$extension\\OpenWithProgids" "$progid" >/dev/null ||
                { echo "the uninstaller left $progid among the ProgIDs that open .$extension"; failed=1; }
        elif registry_key_exists "$classes\\.$extension"; then
            echo "the uninstaller left the key .$extension:"
            wine reg query "$classes\\.$extension" /s | tr -d '\r'
            failed=1
        fi
    done
    [ "$failed" -eq 0 ] &&
        echo "took its associations away, and left .$taken to $taker, which had taken it since"
    return "$failed"
}
