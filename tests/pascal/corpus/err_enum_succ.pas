{ succ of an enumeration's last name stops with runtime error 201. }
program err_enum_succ;
type TSeason = (winter, spring, summer, autumn);
var s: TSeason;
    i: integer;
begin
  s := winter;
  for i := 1 to 5 do
  begin
    writeln(s);
    s := succ(s);
  end;
end.
