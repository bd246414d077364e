{ inc past a subrange of an enumeration stops with runtime error 201. }
program err_enum_inc;
type TColor = (red, orange, yellow, green, blue);
     TWarm = red..yellow;
var c: TWarm;
begin
  c := red;
  while true do
  begin
    writeln(c);
    inc(c);
  end;
end.
