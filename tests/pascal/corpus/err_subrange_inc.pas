{ inc past the top of a subrange stops with runtime error 201 on its line. }
program err_subrange_inc;
type TDigit = 0..9;
var d: TDigit;
    i: integer;
begin
  d := 7;
  for i := 1 to 5 do
  begin
    inc(d);
    writeln(d);
  end;
end.
