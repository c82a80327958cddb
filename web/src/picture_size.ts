// The pictures' size in their own pixels, as the module draws them (420 × 540).
export const kPictureWidth = 420;
export const kPictureHeight = 540;
