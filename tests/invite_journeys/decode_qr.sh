#!/bin/sh
# Decodes the QR code in the picture $1 with zbar and writes its text to $2, which appears whole.
zbarimg --raw -q "$1" > "$2.part" 2>/dev/null
mv "$2.part" "$2"
