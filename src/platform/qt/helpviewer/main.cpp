// winhlp32: the game's help viewer.  It shows the help file named as its one
// argument, or a clear message when there is none to show.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/helpviewer/help_page.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dovrel Help"));
  const plat::qt::help::Page page = plat::qt::help::loadPage(QApplication::arguments().mid(1));

  QWidget window;
  window.setWindowTitle(page.title);
  auto* layout = new QVBoxLayout(&window);
  auto* browser = new QTextBrowser(&window);
  browser->setOpenExternalLinks(true);
  if (page.markdown)
    browser->setMarkdown(page.text);
  else
    browser->setPlainText(page.text);
  layout->addWidget(browser);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QWidget::close);
  layout->addWidget(buttons);
  window.resize(page.markdown ? 720 : 480, page.markdown ? 760 : 240);
  window.show();
  return QApplication::exec();
}
