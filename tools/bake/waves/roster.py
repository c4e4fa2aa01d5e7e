"""What the enemy templates say about each enemy, as far as it matters for the size of a wave."""

from dataclasses import dataclass
from xml.etree import ElementTree

from pipeline import sources
from pipeline.job import BakeError

RESISTANCES = ("phys_dmg_multiplyer", "energy_dmg_multiplyer", "fire_dmg_multiplyer")


@dataclass(frozen=True)
class Enemy:
    toughness: float  # The damage that a mix of towers must deal to be rid of it and of what it splits into.
    bounty: float


class Roster:
    def __init__(self):
        self._templates = {template.get("name"): template
                           for path in sources.find("templates/enemies/**/*.xml")
                           for template in ElementTree.fromstring(sources.read(path)).iter("template")}

    def __getitem__(self, name):
        fields = self._fields(name)
        if "healthBase" not in fields:
            raise BakeError(f'there is no enemy "{name}"')
        taken = sum(float(fields.get(field, 1)) for field in RESISTANCES) / len(RESISTANCES)
        young = [self[child.strip()] for child in fields.get("transformationUnits", "").split(",") if child]
        return Enemy(float(fields["healthBase"]) / taken + sum(child.toughness for child in young),
                     float(fields.get("killMoney", 0)) + sum(child.bounty for child in young))

    def _fields(self, name):
        template = self._templates.get(name)
        if template is None:
            return {}
        fields = self._fields(template.get("extends"))
        for component in template:
            if component.tag.startswith("GE_"):
                fields.update(component.attrib)
        return fields
