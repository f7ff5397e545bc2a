#pragma once

#include <QString>
#include <QTranslator>
#include <optional>
#include <string>

// Qt's own words (the standard buttons, the folder dialog) in the language the
// program's texts speak, from Qt's translations in FOLDER, for as long as the
// object lives. No language, or no translation of Qt's for it, leaves them
// English.
class QtOwnWords {
public:
    QtOwnWords(const std::optional<std::string>& language, const QString& folder);
    ~QtOwnWords();
    QtOwnWords(const QtOwnWords&) = delete;
    QtOwnWords& operator=(const QtOwnWords&) = delete;

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
