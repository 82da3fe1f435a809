# The Windows package stands alone and gives the pictures and the sound of the Linux build.
source "$(dirname "$0")/support.sh"
linux=$root/build/linux/dist

headers() { x86_64-w64-mingw32-objdump -p "$1"; }
files_in() { (cd "$1" && find . -type f | sed 's/\.exe$//' | sort); }

diff <(files_in "$package") <(files_in "$linux") || fail "the two packages hold different files"

windows_own='advapi32|bcrypt|dxgi|kernel32|mfplat|msvcrt|ole32|oleaut32|psapi|rpcrt4|shell32|user32|version'
while read -r binary; do
  if headers "$binary" | grep 'DLL Name:' | grep -viE "Name: ($windows_own)\.dll"; then
    fail "$binary needs a library that is not Windows' own"
  fi
done < <(find "$package" -name '*.dll' -o -name '*.prm' -o -name '*.exe')

exports=$(headers "$package/VyrVRPlugin.prm" | sed -n '/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' | xargs)
[[ $exports == "EffectMain PluginDataEntryFunction xImportEntry" ]] || fail "it exports $exports"

# both COMMAND FIXTURE EXTENSION OPTION...: leaves windows.EXTENSION and linux.EXTENSION.
both() {
  local clip="海辺 の $2"
  cp "$clips/$2" "$clip"
  exits 0 "$1" "$clip" -o "出力 file.$3" "${@:4}"
  mv "出力 file.$3" "windows.$3"
  "$linux/vyr-host" "$1" "$clip" -o "linux.$3" "${@:4}"
}

settings=(--no-parallax --pan 1.5 --roll -2)
both frames h264_aac.mp4 raw --frames 0,17 "${settings[@]}"
within 1 u1 windows.raw linux.raw
both frames adobergb.jpg raw "${settings[@]}"
within 1 u1 windows.raw linux.raw
both frames hevc_ipcm4.mp4 y4m --frames 0,17 "${settings[@]}"
for side in windows linux; do decode $side.y4m -f rawvideo $side.raw; done
within 1 u2 windows.raw linux.raw

both audio hevc_ipcm4.mp4 wav
cmp windows.wav linux.wav
both audio h264_aac.mp4 wav --block 1500
within 0.00004 f4 windows.wav linux.wav
