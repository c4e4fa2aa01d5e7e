from xml.etree.ElementTree import Element


def element(kind, children=(), **attributes):
    """An element of a mission document, with its values written as the game reads them."""
    made = Element(kind, {name: _text(value) for name, value in attributes.items()})
    made.extend(children)
    return made


def _text(value):
    if isinstance(value, bool):
        return "TRUE" if value else "FALSE"
    return f"{value:.4g}" if isinstance(value, float) else str(value)
