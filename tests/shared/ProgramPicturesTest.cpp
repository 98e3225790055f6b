#include "shared/ProgramPictures.h"

#include <gtest/gtest.h>

#include <QSet>

namespace
{

QList<ProgramPicture> allPictures()
{
    QList<ProgramPicture> pictures;
    for (int i = int(ProgramPicture::ProgramIcon); i <= int(ProgramPicture::RunProgram); ++i)
        pictures << ProgramPicture(i);
    return pictures;
}

int visiblePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64)
                ++count;
    return count;
}

} // namespace

TEST(ProgramPictures, EveryPictureIsDrawnAtSmallAndLargeSizes)
{
    for (ProgramPicture picture : allPictures()) {
        for (int size : {16, 32}) {
            SCOPED_TRACE(testing::Message() << "picture " << int(picture) << " at " << size);
            const QImage image = programPicture(picture, size);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(size, size));
            EXPECT_TRUE(image.hasAlphaChannel());
            // something recognisable: a fair part of the square is covered, but not all of it
            const int covered = visiblePixels(image);
            EXPECT_GT(covered, size * size / 8);
            EXPECT_LT(covered, size * size);
        }
    }
}

TEST(ProgramPictures, NoTwoPicturesAreAlike)
{
    QSet<QByteArray> seen;
    for (ProgramPicture picture : allPictures()) {
        const QImage image = programPicture(picture, 32);
        const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes)) << "picture " << int(picture) << " repeats an earlier one";
        seen.insert(bytes);
    }
}

TEST(ProgramPictures, IconHoldsTheThreeSizesAndBadSizesGiveNothing)
{
    const QIcon icon = programIcon(ProgramPicture::Search);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32)}));
    EXPECT_TRUE(programPicture(ProgramPicture::Search, 0).isNull());
    EXPECT_TRUE(programPicture(ProgramPicture::Search, -5).isNull());
}

// The window icon: every size a desktop asks for, 16 to 256, each drawn sharp at its own size, and
// any other size on request.
TEST(ProgramPictures, WindowIconOffersEverySizeAndScales)
{
    const QIcon icon = programWindowIcon();
    QList<QSize> expected;
    for (int side : {16, 22, 24, 32, 48, 64, 96, 128, 256})
        expected << QSize(side, side);
    EXPECT_EQ(icon.availableSizes(), expected);
    for (int side : {16, 48, 256, 512}) {
        SCOPED_TRACE(side);
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        EXPECT_EQ(image.size(), QSize(side, side));
        // drawn, not blown up from a small picture: the picture at this size
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  programPicture(ProgramPicture::ProgramIcon, side));
    }
}
