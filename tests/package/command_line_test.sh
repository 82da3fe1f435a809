# vyr-host's command line, its files and its exit codes.
source "$(dirname "$0")/support.sh"
movie=$clips/h264_twos.mp4 deep=$clips/hevc_ipcm4.mp4 still=$clips/srgb.jpg

# Information.
exits 0 info "$clips/h264_aac.mp4"
[[ $out == '{'*'}' ]] || fail "standard output holds more than the result: $out"
for field in '"width": 640' '"height": 320' '"frames": 24' '"pixel_format": "YUY2"' \
  '"stereo": true' '"sizes": [[640, 320], [320, 160], [160, 80]]' \
  '"audio": {"channels": 2, "sample_rate": 48000' '"calibration": {"valid": true'; do
  prints "$field"
done
exits 0 info "$clips/single.jpg"
for field in '"frames": 1,' '"pixel_format": "xrgb"' '"stereo": false' '"audio": null'; do
  prints "$field"
done

# Frames come in the order listed, and ffmpeg reads from each kind of file what the frames hold.
small=(--size 320x160)
exits 0 frames "$movie" "${small[@]}" --frames 3-5 -o forwards.raw
exits 0 frames "$movie" "${small[@]}" --frames 5-4,3 -o backwards.y4m
decode backwards.y4m -vf reverse,scale=out_range=full -pix_fmt yuyv422 -f rawvideo reversed.raw
cmp forwards.raw reversed.raw

exits 0 frames "$deep" "${small[@]}" --frames 7 -o deep.raw
exits 0 frames "$deep" "${small[@]}" --frames 7 -o deep.y4m
ffmpeg -v error -nostdin -f v210 -s 320x160 -i deep.raw -f rawvideo unpacked.raw
decode deep.y4m -f rawvideo planar.raw
cmp unpacked.raw planar.raw

exits 0 frames "$still" "${small[@]}" -o still.raw
exits 0 frames "$still" "${small[@]}" -o still.png
ffmpeg -v error -nostdin -f rawvideo -pix_fmt 0rgb -s 320x160 -i still.raw -vf vflip \
  -pix_fmt rgb24 -f rawvideo flipped.raw
decode still.png -f rawvideo png.raw
cmp flipped.raw png.raw

exits 0 frames "$deep" "${small[@]}" --frames 7,0 -o deep.png
decode deep.png -f rawvideo png.raw
decode deep.y4m -vf scale=in_color_matrix=bt709:flags=neighbor+accurate_rnd+full_chroma_int \
  -pix_fmt rgb24 -f rawvideo expected.raw
within 2 u1 png.raw expected.raw

exits 0 frames "$movie" --frames 0-3 --direct
prints "4 frames in"

# Every setting reaches the picture.
exits 0 frames "$clips/tilted.mp4" "${small[@]}" --frames 0 -o plain.raw
for setting in --no-parallax --tilt-correction --roll-correction --lens-mask --no-conversion \
  "--pan 2" "--tilt -1.5" "--roll 3"; do
  exits 0 frames "$clips/tilted.mp4" "${small[@]}" --frames 0 -o "set$setting.raw" $setting
done
[[ $(cksum plain.raw set*.raw | cut -d ' ' -f 1 | sort -u | wc -l) == 9 ]] ||
  fail "two settings give the same picture"

# Audio.
exits 0 audio "$movie" -o part.wav --start 1000 --count 5000 --block 777
decode part.wav -f f32le part.raw
decode "$movie" -af atrim=start_sample=1000:end_sample=6000 -f f32le expected.raw
within 0.00004 f4 part.raw expected.raw

# Failures.
touch empty.mp4
cp "$root/README.md" foreign.mp4
head -c 20000 "$movie" >cut.mp4
head -c 40000 "$still" >cut.jpg
# The first picture begins where the header of the media data ends.
cp "$clips/h264_aac.mp4" damaged.mp4
media=$(grep -obUa mdat damaged.mp4)
dd if="$root/README.md" of=damaged.mp4 bs=1 seek=$((${media%%:*} + 4)) count=100 conv=notrunc \
  status=none
undecodable="cannot render frame 0: its picture could not be decoded or converted; --verbose shows \
the plug-in's own messages (result 99)"
refuses "there is no such file" info missing.mp4
refuses "the file is empty" info empty.mp4
refuses "damaged or not a supported clip" info foreign.mp4
refuses "cut.mp4" frames cut.mp4 -o out.y4m
refuses "cut.jpg: $undecodable" frames cut.jpg -o still.png
refuses "damaged.mp4: $undecodable" frames damaged.mp4 -o out.raw
refuses "there is no frame 24" frames "$deep" --frames 0,24 -o deep.raw
refuses "cannot render frame 0 at 640x640: the clip offers 640x320, 320x160 and 160x80 (result 99)" \
  frames "$deep" --size 640x640 -o out.raw
refuses "a still cannot be written" frames "$still" -o out.y4m
refuses "cannot write" frames "$deep" -o missing/out.raw
refuses "no audio" audio "$still" -o out.wav

for words in "" "convert a.mp4" "info" "info a.mp4 b.mp4" "info a.mp4 --direct" "audio a.mp4" \
  "frames a.mp4 -o a.mp4" "frames a.mp4 --pan"; do
  exits 2 $words
done
# A value that does not fit is quoted as it was given.
for words in "frames a.mp4 --frames -1" "frames a.mp4 --frames 1,,2" "frames a.mp4 --size 640" \
  "frames a.mp4 --pan nan" "frames a.mp4 --roll 21" "audio a.mp4 -o a.wav --block 0"; do
  exits 2 $words
  [[ $err == "vyr-host: '${words##* }' is not "* ]] || fail "vyr-host $words did not quote it: $err"
done
