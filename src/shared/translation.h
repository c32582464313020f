#pragma once

#include <string>

// The texts a player reads, in the player's language. The model and the controller stay free of
// Qt: they ask translate() for each sentence, and the program hands it the catalogues' lookup at
// start (install_translator). Until one is installed, a text is its English source as written.
//
// Qt's lupdate finds every text that is asked for this way, so the context and the source must
// be string literals at the call. A text kept in a table and asked for later is marked where it
// is written, with TRANSLATABLE(context, source) or, for a plural, TRANSLATABLE_PLURAL.
//
// A sentence is one text with numbered places (%1, %2: see fill()); a count that decides the
// plural is n, and its place in the text is %n. English plurals come from the English catalogue,
// so a text with %n reads "%n change(s)" until a translator is installed.

// The catalogues' lookup: the text for (context, source, disambiguation) in the chosen language,
// as UTF-8, with %n replaced by n when n >= 0.
using TranslatorFunction = std::string (*)(const char* context, const char* source,
                                           const char* disambiguation, int n);

// The text of source in the chosen language (UTF-8). disambiguation tells apart two texts with
// the same source and context; n >= 0 picks the plural form and replaces %n.
std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// Makes every later translate() use lookup; nullptr goes back to the English sources. Called
// once at start, before any thread asks for a text.
void install_translator(TranslatorFunction lookup);

// Marks a text for lupdate where it is written; it is translated where it is shown, with
// translate(context, text) ("context" is the same literal at both places).
#define TRANSLATABLE(context, source) source
#define TRANSLATABLE_PLURAL(context, source) source
