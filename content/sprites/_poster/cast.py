"""The game's own models, posed and rendered for the title poster and the story."""

from imaging.pictures import svg_image
from imaging.studio import render
from kit import load_model


def soldier(name, weapon, clip="shoot", time=0.99):
    body = load_model(f"heroes/{name}")
    return body.shape(clip, time) + body.hold("handR", load_model(f"weapons/{weapon}").shape(), clip, time)


def picture(subject, size, yaw, pitch=6, roll=0):
    """A shape, or the model of that name, inked like a cartoon."""
    shape = load_model(subject).shape() if isinstance(subject, str) else subject
    return render(shape, size, yaw=yaw, pitch=pitch, roll=roll, margin=0.01, outline=2)


def figure(subject, x, y, size, yaw, pitch=6, roll=0):
    """That picture as part of a drawing, in a square around a point."""
    return svg_image(picture(subject, (size, size), yaw, pitch, roll), x - size / 2, y - size / 2, size, size)
