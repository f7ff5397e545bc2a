#include "QtOwnWords.h"

#include <QCoreApplication>

QtOwnWords::QtOwnWords(const std::optional<std::string>& language, const QString& folder)
{
    // Qt names its files as gettext names its catalogues: qtbase_de.qm,
    // qtbase_zh_CN.qm.
    if (language)
        m_loaded = m_translator.load(QStringLiteral("qtbase_") + QString::fromStdString(*language), folder) &&
                   QCoreApplication::installTranslator(&m_translator);
}

QtOwnWords::~QtOwnWords()
{
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_translator);
}
