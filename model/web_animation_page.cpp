/*
 * Builds the web page that plays a sequence of numbered JPEG frames and writes it to disk.
 * WebAnimationPageText collects the page line by line, escapes the caller's texts and joins
 * everything into UTF-8 bytes, which WriteWebAnimationPage passes on to be saved. The page and the
 * frame files are tied together only by names: WebAnimationFrameName must also name the files in
 * "ImageSequence", and the script finds its frames by the ids "FP0", "FP1" and so on.
 */
#include "model/web_animation_page.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include "engine/core/checked_save_file.h"

QString WebAnimationHeading(const QString &title, const QString &author) {
  if (!title.isEmpty() && !author.isEmpty()) return title + QStringLiteral(" - ") + author;
  // With both texts empty the result is empty, and WebAnimationPageText then leaves the heading
  // line out.
  return title.isEmpty() ? author : title;
}

QString WebAnimationFolderName(const QString &programName, const QDateTime &when) {
  // Case matters in the format: MM is the month, mm the minute, and hh counts 24 hours as no AM/PM
  // mark is given. 14:07:09 ends the name with "140709". Two calls within the same second give the
  // same name.
  return programName + QStringLiteral("_html_") + when.toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

// Four digits is the least width, not a limit: 7 gives "0007.jpg", 12345 gives "12345.jpg".
QString WebAnimationFrameName(int index) { return QStringLiteral("%1.jpg").arg(index, 4, 10, QLatin1Char('0')); }

QByteArray WebAnimationPageText(const SWebAnimationPage &page) {
  // Escaped once here for both uses, the title element and the link text. Escaping it again would
  // show "&amp;" where the title has "&".
  const QString title = page.pageTitle.toHtmlEscaped();
  QStringList lines;
  // In the script, AnimationArr[0] holds the frame count in [1], the current index in [2] and the
  // timer in [3]. Next raises the index before showing, so three frames run 1, 2, 0, 1, after the
  // page's own 0000.jpg. The image's onload starts the timer, so each second counts from when the
  // frame has loaded; it passes an event, not a number, which is why NextImage turns a non-number
  // into 0. The CDATA marks let the script contain a bare "<" in XHTML.
  lines << QStringLiteral(
               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
        << QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">") << QStringLiteral("<head>")
        << QStringLiteral(" <meta charset=\"utf-8\" />")
        << QStringLiteral(" <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />")
        << QStringLiteral(" <title>") + title + QStringLiteral("</title>")
        << QStringLiteral("<SCRIPT language=\"JavaScript\">") << QStringLiteral("//<![CDATA[")
        << QStringLiteral("var DelayMs = 1000;") << QStringLiteral("var AnimationArr = new Array ();")
        << QStringLiteral("    AnimationArr[0] = new Array ();")
        << QStringLiteral("    AnimationArr[0][1] = %1;").arg(page.frameCount)
        << QStringLiteral("    AnimationArr[0][2] = 0;") << QStringLiteral("    AnimationArr[0][3] = null;")
        << QStringLiteral("function StartAnimation() {")
        << QStringLiteral("    for (var i = 0; i < AnimationArr.length; i++)") << QStringLiteral("        Next(i);")
        << QStringLiteral("}") << QStringLiteral("function ShowImage(idx) {")
        << QStringLiteral("    var ImageAnimator = window.document.getElementById(\"Animation\");")
        << QStringLiteral("    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);")
        << QStringLiteral("    ImageAnimator.onload = NextImage;") << QStringLiteral("    ImageAnimator.src = CurrentImage.src;")
        << QStringLiteral("}") << QStringLiteral("function Next(idx) {") << QStringLiteral("    AnimationArr[idx][2]++;")
        << QStringLiteral("    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)")
        << QStringLiteral("        AnimationArr[idx][2] = 0;") << QStringLiteral("    ShowImage(idx);") << QStringLiteral("}")
        << QStringLiteral("function NextImage(idx) {") << QStringLiteral("    if (isNaN(parseInt(idx)))")
        << QStringLiteral("        idx = 0;")
        << QStringLiteral("    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);")
        << QStringLiteral("}") << QStringLiteral("//]]>") << QStringLiteral("</SCRIPT>") << QStringLiteral("<style>")
        << QStringLiteral("    BR.clear {") << QStringLiteral("        height: 2px;") << QStringLiteral("        font-size: 2px;")
        << QStringLiteral("        clear: both;") << QStringLiteral("    }") << QStringLiteral("    #LoadAllImages {")
        << QStringLiteral("        display: none;") << QStringLiteral("    }") << QStringLiteral("    #ImageStart {")
        << QStringLiteral("        float: left;") << QStringLiteral("        margin: 0 0px;")
        << QStringLiteral("        padding: 3px;") << QStringLiteral("        border: 3px solid #808080;")
        << QStringLiteral("    }") << QStringLiteral("    #resolution {") << QStringLiteral("        float: left;")
        << QStringLiteral("        margin: 0 0px;") << QStringLiteral("        padding: 3px;")
        << QStringLiteral("        border: 3px solid #808080;") << QStringLiteral("        display: none;")
        << QStringLiteral("    }") << QStringLiteral("</style>") << QStringLiteral("</head>")
        << QStringLiteral("<body bgcolor=\"#272727\">") << QStringLiteral("<font face=\"Arial,Verdana\">");
  // Caller's texts are joined with + rather than put in through arg(), so a "%1" inside a heading
  // stays as typed.
  if (!page.heading.isEmpty())
    lines << QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> ") + page.heading.toHtmlEscaped() +
                 QStringLiteral("</font><br />");
  // The image with the id "Animation" is the one the script changes. Its fixed 0000.jpg must stay
  // equal to WebAnimationFrameName(0).
  lines << QStringLiteral("<div id=\"frame\">") << QStringLiteral(" <br class=\"clear\" />")
        << QStringLiteral(" <div id=\"content\">") << QStringLiteral("  <br class=\"clear\"/>")
        << QStringLiteral("  <div id=\"images-container\">")
        << QStringLiteral("    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" "
                          "valign=\"top\" alt=\"\" /></div>")
        << QStringLiteral("    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" alt=\"\" /></div>")
        << QStringLiteral("    <br class=\"clear\"/>") << QStringLiteral("  </div>") << QStringLiteral(" <br class=\"clear\"/>")
        << QStringLiteral(" </div>") << QStringLiteral(" <br class=\"clear\"/>") << QStringLiteral("</div>");
  // These hidden images make the browser load all frames ahead, and ShowImage copies its address
  // from them. Renaming the "FP" ids or this div means changing the script or the style block as
  // well.
  QString all = QStringLiteral("<div id=\"LoadAllImages\">");
  for (int i = 0; i < page.frameCount; ++i)
    all += QStringLiteral(" <img src=\"ImageSequence/%1\" id=\"FP%2\" alt=\"\" />").arg(WebAnimationFrameName(i)).arg(i);
  lines << all + QStringLiteral("</div>");
  lines << QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">") + page.date.toHtmlEscaped() + QStringLiteral(", ") +
               page.time.toHtmlEscaped() + QStringLiteral("</font><br /><br />");
  // The address becomes a link only as a valid web address, percent-encoded.
  const QUrl address(QStringLiteral("http://") + page.homepage.trimmed(), QUrl::TolerantMode);
  // The plain title is the fallback when no link can be made. It is already escaped.
  QString link = title;
  // The blank test and the host test keep out a link made of the scheme alone. toEncoded gives
  // pure ASCII, so fromLatin1 loses nothing, but it can still contain "&", which needs the HTML
  // escaping before it goes into the attribute.
  if (!page.homepage.trimmed().isEmpty() && address.isValid() && !address.host().isEmpty())
    link = QStringLiteral("<a href=\"") + QString::fromLatin1(address.toEncoded()).toHtmlEscaped() +
           QStringLiteral("\">") + title + QStringLiteral("</a>");
  lines << QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">") + page.createdWith.toHtmlEscaped() + QLatin1Char(' ') +
               link + QStringLiteral("</font><br />");
  // The window's load event comes after all images are loaded, the hidden ones included, so the
  // first Next already finds its frames.
  lines << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("<SCRIPT language=\"JavaScript\">")
        << QStringLiteral("    window.onload = function() \t{") << QStringLiteral("        StartAnimation();")
        << QStringLiteral("    }") << QStringLiteral("</SCRIPT>") << QStringLiteral("</html>");
  // join puts line feeds only between the lines, so the last one is added by hand. The bytes must
  // be UTF-8, as the page's charset lines declare.
  return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool WriteWebAnimationPage(const QString &path, const SWebAnimationPage &page, QString *error) {
  // The whole text exists in memory before the file is touched. Success and the error text are
  // those of WriteFileAtomically.
  return WriteFileAtomically(path, WebAnimationPageText(page), error);
}
