#pragma once
// The words of the picture decoders (libjpeg, libpng, libtiff, OpenEXR and
// FreeImage's plug-ins) in the photographer's language. A damaged or
// unreadable file is refused with what its decoder said; the messages the
// decoders give for such files are translated here (context "CImageLoader"),
// any other message stays as the decoder wrote it.

#include <QtCore/QString>

// The translation of one decoder message (surrounding blanks dropped); the
// message itself when it is none of the known ones. Safe on any thread.
QString DecoderMessageText(const QString &message);
