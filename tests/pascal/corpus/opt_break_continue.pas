{ optional: break and continue in for, while and repeat. }
program opt_break_continue;
var i, s: integer;
begin
  s := 0;
  for i := 1 to 10 do
  begin
    if odd(i) then continue;
    if i > 8 then break;
    s := s + i
  end;
  writeln(s, ' ', i);
  i := 0;
  while true do
  begin
    i := i + 1;
    if i = 4 then break
  end;
  writeln(i);
  i := 0;
  repeat
    i := i + 1;
    if i < 5 then continue;
    write(i, ' ')
  until i >= 7;
  writeln;
end.
