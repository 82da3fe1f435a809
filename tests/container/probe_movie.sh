#!/usr/bin/env bash
# Has ffmpeg write a small movie with video, sound and timecode, gives it the maker's brand, and
# notes what ffmpeg's own tools find in it: FILE.packets and FILE.headers.
#
#   probe_movie.sh FILE [FFMPEG OUTPUT OPTION...]
set -euo pipefail
file=$1

# The fade makes the encoders weight their predictions.
ffmpeg -v error -y -f lavfi -i testsrc2=size=64x40:rate=30000/1001,fade=in:0:30,setsar=5/7 \
  -f lavfi -i sine=sample_rate=48000 -t 1.3 -ac 2 -g 15 -timecode '01:00:00;00' \
  -colorspace bt2020nc "${@:2}" "$file"
# ffmpeg marks a timecode track as disabled unless it copies it, which it can do only into a .mov.
if [[ $file == *.mov ]]; then
  ffmpeg -v error -y -i "$file" -map 0 -c copy -disposition:d default "copy_$file"
  mv "copy_$file" "$file"
fi
printf QAEP | dd of="$file" bs=1 seek=16 conv=notrunc status=none

ffprobe -v error -show_entries packet=stream_index,pts,dts,duration,size,pos,flags -of csv=p=0 \
  "$file" | cut -d, -f1-7 | tr , ' ' >"$file.packets"
ffmpeg -i "$file" -map 0:v -c copy -bsf:v trace_headers -f null - -nostats 2>&1 |
  awk '/^\[trace_headers/ && $(NF - 1) == "=" { print $5, $NF }' >"$file.headers"
