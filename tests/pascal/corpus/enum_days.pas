{ Enumerations: names written as declared, ord, succ, pred, for over them, case on them,
  inc and dec, comparisons, a var parameter and a function result of an enumeration. }
program enum_days;
type
  TDay = (Mon, Tue, Wed, Thu, Fri, Sat, Sun);
  TWorkDay = Mon..Fri;
  TLight = (red, amber, green);
var
  d: TDay;
  w: TWorkDay;
  light: TLight;
  plan: array[1..3] of TDay;
  hours: integer;

function next(d: TDay): TDay;
begin
  if d = Sun then
    next := Mon
  else
    next := succ(d);
end;

procedure change(var l: TLight);
begin
  case l of
    red: l := green;
    amber: l := red;
    green: l := amber;
  end;
end;

begin
  for d := Mon to Sun do
    write(d, ' ');
  writeln;
  for d := Sun downto Fri do
    write(ord(d), ' ');
  writeln;
  hours := 0;
  for w := Mon to Fri do
    if w <> Wed then
      hours := hours + 8
    else
      hours := hours + 4;
  writeln('hours ', hours);
  d := Wed;
  inc(d);
  writeln(d, ' ', pred(d), ' ', succ(d), ' ', next(Sun));
  dec(d, 3);
  writeln(d, ' ', d < Tue, ' ', d >= Mon);
  plan[1] := Sat;
  plan[2] := next(plan[1]);
  plan[3] := next(plan[2]);
  writeln(plan[1], plan[2], plan[3]);
  light := red;
  repeat
    write('[', light:6, ']');
    change(light);
  until light = red;
  writeln;
  case plan[3] of
    Mon..Fri: writeln('work');
    Sat, Sun: writeln('rest');
  end;
end.
