# Each file of the package is taken away in turn: what needs it fails plainly, the rest works.
source "$(dirname "$0")/support.sh"
h264=$clips/h264_aac.mp4 hevc=$clips/hevc_twos4.mp4 still=$clips/adobergb.jpg

# without FILE COMMAND...
without() {
  local file=$package/VyrVRPluginLib/$1
  mv "$file" "$scratch/absent"
  "${@:2}"
  mv "$scratch/absent" "$file"
}

renders() { exits 0 frames "$1" --frames 0; }

only_renders() {
  renders "$1"
  refuses "cannot open" info "$2"
}

renders_uncalibrated() {
  renders "$h264"
  exits 0 info "$h264"
  prints '"valid": false'
}

without ipOrvelJQV.dll refuses "(result 3)" info "$h264"
without AlignraLib.dll refuses "(result 3)" info "$h264"
without mc_dec_avc.dll only_renders "$hevc" "$h264"
without mc_dec_hevc.dll only_renders "$h264" "$hevc"
without HulLUTUtil.dll renders_uncalibrated
without Tincta32P.dll only_renders "$h264" "$still"
without "Bin/sRGB Profile.icc" only_renders "$h264" "$still"
without Bin/AdobeRGB.icc only_renders "$h264" "$still"
without Rsc/VyrVRPluginRsc_en.dll renders "$clips/single.mp4"
without ../VyrVRPlugin.prm refuses "cannot load" info "$h264"
