#pragma once
// Marks a text for Qt's lupdate without needing Qt: the engine keeps its Chinese source texts and
// the front translates them through Platform::translate.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
