#!/bin/sh
# Runs a command with a sound server of its own: PulseAudio with one null
# sink, "Kalmerostin test", which plays to nowhere at the pace of a sound
# card, on a socket in a scratch folder. The command finds it through
# PULSE_SERVER and the server's process id in KALMEROSTIN_SOUND_SERVER_PID;
# the server is stopped by that id when the command ends.
#   with_null_sink.sh COMMAND [ARG...]
set -eu
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Its files in the scratch folder, never the user's.
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# No configuration but these two modules; up until it is stopped.
pulseaudio -n -F /dev/null --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --load="module-native-protocol-unix socket=$work/native auth-anonymous=1" \
  --load="module-null-sink sink_name=kalmerostin_test sink_properties='device.description=\"Kalmerostin test\"'" \
  >"$work/pulseaudio.log" 2>&1 &
server=$!
i=0
export PULSE_SERVER="unix:$work/native"
until [ -S "$work/native" ] && pactl list sinks short 2>/dev/null | grep -q kalmerostin_test; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "PulseAudio did not start" >&2
    cat "$work/pulseaudio.log" >&2
    exit 1
  fi
  sleep 0.1
done
export KALMEROSTIN_SOUND_SERVER_PID="$server"
status=0
"$@" || status=$?
exit $status
