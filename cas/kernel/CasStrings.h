// Zero-terminated byte strings of the calculator character set as the CAS
// kernel handles them (a byte of 0xE0 or above starts a 2-byte code): safe
// primitives, the bounded output writer used when trees are printed, and the
// rewrites every CAS text goes through before it is parsed.
#pragma once

constexpr int CAS_CHAR_BUFFER_SIZE = 30720;
constexpr int CAS_OUTPUT_CHAR_LIMIT = 30718;

int get_char_buffer_size();

int s_strlen(const char* text);
char* s_strcpy(char* dst, const char* src);
char* s_strcat(char* dst, const char* src);
void s_strncpy(char* dst, const char* src, int n);
int s_strncpy_terminate(char* dst, const char* src, int n);
void s_strnset(char* dst, const char* src, int n);
void s_memset(void* buf, int fill, int n);
int s_strcmp(const char* a, const char* b);
int s_strncmp(const char* a, const char* b, int n);
int s_charpos(const char* text, int byte);
char* s_copy_char(char* buf, int byte);
int noncase_match(const char* a, const char* b);
int str_same_ignore_spaces(const char* a, const char* b);
int str_pos(const char* text, const char* pattern);
char* str_shrink(char* text, int n);
char* str_grow(char* text, int n);
char* str_grow2(char* text, int n);
int str_subst(char* text, const char* pattern, const char* replacement, int capacity);
char* int_to_string(int value, char* out, int small);
int string_to_int(const char* text);

// Output writer: copies into a print buffer and counts the characters; past
// 30,718 it terminates the buffer and raises error 4.
char* output_strcpy(char* buf, const char* text);
char* output_copy_char(char* buf, int byte);
int get_output_char_count();
void set_output_char_count(int count);

// Rewrites, in place, on texts of at most 30,720 bytes.
int str_subst_for_special_sign_char(char* text);
int str_subst_for_escape(char* text);
int str_subst_for_e(char* text);
int str_subst_for_e_non_coef(char* text);
int str_subst_for_eof(char* text);
int str_subst_for_times(char* text);
