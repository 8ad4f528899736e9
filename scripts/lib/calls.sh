# Sourced by the checks that look for calls outside the platform: `report_calls PATTERN` prints
# the lines of src/, demo/ and launcher/ that match the extended regular expression, but for those
# that the array `allowed` lists as "file:part of the line", and fails when it printed any.

is_allowed() {
  local file=$1 line=$2 entry
  for entry in "${allowed[@]}"; do
    [[ $file == "${entry%%:*}" && $line == *"${entry#*:}"* ]] && return 0
  done
  return 1
}

report_calls() {
  local match file rest found=0
  while IFS= read -r match; do
    file=${match%%:*}
    rest=${match#*:}
    is_allowed "$file" "${rest#*:}" && continue
    echo "$match"
    found=1
  done < <(git grep -nE "$1" -- 'src/*.cc' 'src/*.h' 'demo/*.cc' 'demo/*.h' 'launcher/*.cc' \
    'launcher/*.h' || true)
  ((found == 0))
}
