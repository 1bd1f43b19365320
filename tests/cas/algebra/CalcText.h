// Two-byte characters of calculator text, for building entry lines.
#pragma once

#define CT_PI "\xEE\x04"
#define CT_E "\xEE\x02"
#define CT_I "\xEE\x01"
#define CT_INF "\xEE\x05"
#define CT_NE "\xEE\x11"
#define CT_LE "\xEE\x12"
#define CT_GE "\xEE\x13"
