// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built into the programs on 32-bit x86 only, where every other file is compiled for SSE2 so
// that each double operation is rounded as it is written: a processor without SSE2 (older
// than the Pentium 4 or the Athlon 64, which Debian's i386 port still runs on) would stop at
// the first such instruction, or Qt would abort with its own note. The check runs from
// .preinit_array, before the C++ start-up of the program and of the libraries it links, so
// it uses only the C library, and this file is compiled without any SSE: a Pentium II has
// none. The line is in Russian where the other start-up lines are (prefersRussian in
// startuptexts.cpp), in English otherwise.

#pragma GCC target("no-sse", "fpmath=387")

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// The value of NAME in ENVIRONMENT, or an empty text.
const char *valueOf(char **environment, const char *name)
{
    const std::size_t length = std::strlen(name);
    for (char **entry = environment; entry && *entry; ++entry)
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=')
            return *entry + length + 1;
    return "";
}

// A locale or language name such as ru, ru_RU.UTF-8 or ru_UA@euro names LANGUAGE; the
// name ends at END.
bool namesLanguage(const char *name, const char *end, const char *language)
{
    const std::size_t length = std::strlen(language);
    if (std::size_t(end - name) < length || std::strncmp(name, language, length) != 0)
        return false;
    return name + length == end || name[length] == '_' || name[length] == '.' ||
           name[length] == '@';
}

bool isUtf8Codeset(const char *locale)
{
    const char *dot = std::strchr(locale, '.');
    if (!dot)
        return false;
    const char *codeset = dot + 1;
    const char *end = std::strchr(codeset, '@');
    const std::size_t length = end ? std::size_t(end - codeset) : std::strlen(codeset);
    return (length == 5 && strncasecmp(codeset, "utf-8", 5) == 0) ||
           (length == 4 && strncasecmp(codeset, "utf8", 4) == 0);
}

bool prefersRussian(char **environment)
{
    const char *locale = "";
    static const char *const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char *variable : variables) {
        locale = valueOf(environment, variable);
        if (*locale)
            break;
    }
    if (!isUtf8Codeset(locale))
        return false;
    if (std::strcmp(locale, "C") != 0 && std::strncmp(locale, "C.", 2) != 0 &&
        std::strcmp(locale, "POSIX") != 0) {
        for (const char *language = valueOf(environment, "LANGUAGE"); *language;) {
            const char *end = std::strchr(language, ':');
            if (!end)
                end = language + std::strlen(language);
            if (namesLanguage(language, end, "ru"))
                return true;
            if (namesLanguage(language, end, "en"))
                return false;
            language = *end ? end + 1 : end;
        }
    }
    return namesLanguage(locale, locale + std::strlen(locale), "ru");
}

void writeAll(const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = write(STDERR_FILENO, text, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        left -= std::size_t(written);
    }
}

void requireSse2(int, char **arguments, char **environment)
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse2"))
        return;
    const char *program = arguments && arguments[0] ? arguments[0] : "";
    if (const char *slash = std::strrchr(program, '/'))
        program = slash + 1;
    writeAll(program);
    writeAll(prefersRussian(environment)
                 ? ": у этого процессора нет SSE2, а без него программа на 32-битном x86 не "
                   "работает (нужен Pentium 4, Athlon 64 или новее)\n"
                 : ": this processor has no SSE2, which the program needs on 32-bit x86 "
                   "(a Pentium 4, Athlon 64 or later)\n");
    _exit(1);
}

} // namespace

__attribute__((section(".preinit_array"),
               used)) void (*const processorCheck)(int, char **, char **) = requireSse2;
