// winhlp32: the game's help viewer.  It shows the help file named as its one
// argument, or a clear message when there is none to show.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/helpviewer/help_page.h"

int main(int argc, char** argv) {
  // The file is taken before the toolkit sees the arguments, which it is
  // not given: "-reverse" or "-style" is a file name here, not an option.
  const QStringList args = plat::qt::help::viewerArguments(argc, argv);
  static int toolkitArgc = 1;
  QApplication app(toolkitArgc, argv);
  QApplication::setApplicationName(QStringLiteral("Dovrel Help"));
  const plat::qt::help::Page page = plat::qt::help::loadPage(args);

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
  QObject::connect(new QShortcut(Qt::Key_Escape, &window), &QShortcut::activated, &window, &QWidget::close);
  layout->addWidget(buttons);
  const bool large = page.text.size() > 2000;
  window.resize(page.markdown || large ? 720 : 480, page.markdown || large ? 760 : 240);
  window.show();
  return QApplication::exec();
}
