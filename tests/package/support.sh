# Sourced by a test that is called with PACKAGE FIXTURES. Copies the package to a folder with an
# awkward name and works in an empty scratch folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
clips=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch XDG_CONFIG_HOME=$scratch
package="$scratch/プラグイン の folder"
cp -r "$1" "$package"
mkdir "$scratch/work"
cd "$scratch/work"

on_windows() { [[ -f $package/vyr-host.exe ]]; }

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# exits CODE ARGUMENT...: runs vyr-host and leaves what it printed in $out and $err.
exits() {
  local expected=$1 code=0 program=("$package/vyr-host")
  shift
  on_windows && program=("$root/scripts/wine" "$package/vyr-host.exe")
  "${program[@]}" "$@" >"$scratch/out" 2>"$scratch/err" || code=$?
  out=$(tr -d '\r' <"$scratch/out")
  err=$(tr -d '\r' <"$scratch/err")
  ((code == expected)) || fail "vyr-host $* exited $code, not $expected: $err"
}

# refuses TEXT ARGUMENT...: vyr-host fails with one line that holds the text, and writes nothing.
refuses() {
  local text=$1 before
  shift
  before=$(ls -l)
  exits 1 "$@"
  [[ -z $out && $err == "vyr-host: "*"$text"* && $err != *$'\n'* ]] ||
    fail "vyr-host $* should say '$text' in one line, but said: $out$err"
  [[ $(ls -l) == "$before" ]] || fail "vyr-host $* left a file behind"
}

prints() { [[ $out == *"$1"* ]] || fail "'$1' is not in: $out"; }

# within LIMIT TYPE FILE FILE: the files hold as many numbers (of od's TYPE, such as u2), and no
# two of them differ by more than the limit.
within() {
  local od=(od -An -v "-t$2" "-w${2:1}")
  [[ -s $3 && $(stat -c %s "$3") == $(stat -c %s "$4") ]] || fail "$3 and $4 differ in size"
  paste <("${od[@]}" "$3") <("${od[@]}" "$4") | awk -v limit="$1" -v what="$3 and $4" '
    { d = $1 > $2 ? $1 - $2 : $2 - $1; if (d > worst) worst = d }
    END { print what, "differ by at most", worst + 0; exit worst > limit }' ||
    fail "the limit is $1"
}

# decode FILE OUTPUT-OPTION...: what ffmpeg reads from the file.
decode() { ffmpeg -v error -nostdin -y -i "$@"; }
